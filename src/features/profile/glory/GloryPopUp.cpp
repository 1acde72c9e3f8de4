/*
 * Shows one of three pages beside the tab column of the base pop-up. The pages are built in
 * initialize and held by the window, so a change of tab just swaps which of them is the child of
 * mainContent, and a hidden page stays alive. The content is attached when the opening has
 * finished and detached one frame after the window has left the stage.
 */
#include "features/profile/glory/GloryPopUp.h"

#include "features/profile/glory/achievements/GloryPopUpCareerPage.h"
#include "features/profile/glory/achievements/GloryPopUpRecordPage.h"
#include "features/profile/glory/statistics/GloryPopUpCountPage.h"
#include "framework/Layout.h"
#include "framework/task/TaskExecutor.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

constexpr double CONTENT_PADDING = 20;
constexpr double ACHIEVEMENT_PAGE_CUT = 2;

// In the order of the tabs, because the values are compared with the tab group's selected index.
enum Tab { CAREER, RECORDS, STATISTICS };

} // namespace

GloryPopUp::GloryPopUp(const QString& title, std::vector<PageTabGroupData> tabGroupDataV, int defaultWidth,
                       int defaultHeight)
    : CommonPagePopUp(title, std::move(tabGroupDataV), defaultWidth, defaultHeight) {}

void GloryPopUp::draw() {
    CommonPagePopUp::draw();
    mainContent->setPosition(TAB_GROUP_WIDTH + layoutScale(CONTENT_PADDING), TOP_PADDING);
}

void GloryPopUp::initialize() {
    CommonPagePopUp::initialize();
    const double padding = layoutScale(CONTENT_PADDING);
    const double width = CONTENT_WIDTH - 2 * padding;
    _careerPage = make<GloryPopUpCareerPage>(width, CONTENT_HEIGHT - layoutScale(ACHIEVEMENT_PAGE_CUT));
    _recordPage = make<GloryPopUpRecordPage>(width, CONTENT_HEIGHT - layoutScale(ACHIEVEMENT_PAGE_CUT));
    _countPage = make<GloryPopUpCountPage>(width, CONTENT_HEIGHT - padding);
}

void GloryPopUp::OnShowComplete() {
    // The chosen page is put in place first, so that the content is not attached empty.
    onToggleGroup();
    if (!mainContent->parent())
        addChild(mainContent);
}

void GloryPopUp::onRemovedFromStage() {
    CommonPagePopUp::onRemovedFromStage();
    // The check a frame later leaves the content in place if the window is back on the stage by
    // then.
    taskExecutor().callLaterForTheRun({this,
                                       [this] {
                                           if (!isOnStage())
                                               mainContent->removeFromParent();
                                       }},
                                      1);
}

void GloryPopUp::onToggleGroup() {
    CommonPagePopUp::onToggleGroup();
    switch (toggleGroup.selectedIndex()) {
    case CAREER: return showPage(_careerPage);
    case RECORDS: return showPage(_recordPage);
    case STATISTICS:
        AnalysisUtil::onEvent(AnalysisEventIds::SEC_MENU_USERINFO_STAT);
        return showPage(_countPage);
    default: return;
    }
}

void GloryPopUp::showPage(const Ref<DisplayObject>& page) {
    // The walk needs its own copy, since each removal changes the parent's list of children.
    const std::vector<Ref<DisplayObject>> shown = mainContent->children();
    for (const auto& child : shown)
        child->removeFromParent();
    mainContent->addChild(page);
}

} // namespace cardora
