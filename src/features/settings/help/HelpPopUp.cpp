/*
 * Fills a tabbed window with help pages, all made once in initialize() and swapped in and out of
 * mainContent as the tabs change. The content stays off the window until the opening is complete:
 * initialize() takes it out, OnShowComplete() picks the page and puts it back, and one frame after
 * the window leaves the stage takeContentOut() removes it again for the next opening.
 */
#include "features/settings/help/HelpPopUp.h"

#include "features/settings/feedback/HelpPopUpFeedBackPage.h"
#include "features/settings/feedback/LoginFeedBackPage.h"
#include "features/settings/help/HelpPopUpCommonProblemPage.h"
#include "features/settings/help/HelpPopUpGameIntroducePage.h"
#include "features/settings/help/HelpPopUpRatingSystemPage.h"
#include "framework/Layout.h"
#include "framework/model/UserData.h"
#include "framework/task/TaskExecutor.h"
#include "platform/display/NineSliceImage.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

constexpr double CONTENT_GAP = 20;
constexpr int TAKE_OUT_DELAY_FRAMES = 1;

} // namespace

HelpPopUp::HelpPopUp(const QString& title, std::vector<PageTabGroupData> tabGroupDataV, double defaultWidth,
                     double defaultHeight)
    : CommonPagePopUp(title, std::move(tabGroupDataV), defaultWidth, defaultHeight) {}

void HelpPopUp::initialize() {
    CommonPagePopUp::initialize();
    const double gap = layoutScale(CONTENT_GAP);
    mainContent->setPosition(leftBackground->bounds().right() + gap, TOP_PADDING + gap);
    const double width = CONTENT_WIDTH - 2 * gap;
    const double height = CONTENT_HEIGHT - gap;
    _feedbackPage = make<HelpPopUpFeedBackPage>(width, height);
    // The order must follow the Page enum, since onToggleGroup() uses the tab number itself as the
    // index of the first three.
    _pages = {make<HelpPopUpCommonProblemPage>(width, height),
              make<HelpPopUpGameIntroducePage>(width, height), make<HelpPopUpRatingSystemPage>(width, height),
              _feedbackPage, make<LoginFeedBackPage>(width, height)};
    mainContent->removeFromParent();
}

void HelpPopUp::OnShowComplete() {
    onToggleGroup();
    addChild(mainContent);
    invalidate();
}

void HelpPopUp::onRemovedFromStage() {
    CommonPagePopUp::onRemovedFromStage();
    _feedbackPage->cleanImageLoadData();
    TaskExecutor::instance().callLater<>({this, &HelpPopUp::takeContentOut}, TAKE_OUT_DELAY_FRAMES);
}

void HelpPopUp::takeContentOut() {
    // The window can be back on the stage within that frame, and then its content must stay.
    if (!isOnStage())
        mainContent->removeFromParent();
}

void HelpPopUp::onToggleGroup() {
    CommonPagePopUp::onToggleGroup();
    const int tab = toggleGroup.selectedIndex();
    // With no tab selected, or one past the last, the page already shown stays.
    if (tab < 0 || tab > FEEDBACK_TAB)
        return;
    mainContent->removeChildren();
    // Tab 3 has two pages: entry 3 with user data, entry 4 without.
    if (tab == FEEDBACK_TAB && userData()) {
        AnalysisUtil::onEvent(AnalysisEventIds::SEC_MENU_SYSTEM_FEEDBACK);
        mainContent->addChild(_pages[Feedback]);
    } else {
        mainContent->addChild(_pages[tab == FEEDBACK_TAB ? LoginFeedback : tab]);
    }
}

} // namespace cardora
