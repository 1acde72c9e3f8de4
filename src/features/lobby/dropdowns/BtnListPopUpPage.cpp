/*
 * Fills a drop-down with a column of picture buttons and their captions, taken from the ENTRIES
 * table. initialize adds the page's own hidePopup to each button and then the entry's function,
 * which for the most part just dispatches an event for the popup it opens. The tutorial is the
 * exception, as it first looks at the user's record to choose what to offer.
 */
#include "features/lobby/dropdowns/BtnListPopUpPage.h"

#include "domain/CommandEventNames.h"
#include "domain/TutorialReward.h"
#include "domain/store/StoreRequest.h"
#include "features/lobby/buttons/IconButton.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/widgets/Label.h"
#include "ui/buttons/VXButton.h"
#include "util/TextFormatManager.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

// In design pixels, since DropDownPage scales it. The height is fixed and does not grow with
// ENTRIES, so a further entry has to fit into the 500.
constexpr QSizeF SIZE{150, 500};
constexpr double BACKGROUND_CAP = 56;
constexpr double BACKGROUND_MIDDLE = 8;
constexpr double COLUMN_TOP = 35;
constexpr double LABEL_OVERLAP = 10;
constexpr double LABEL_ALPHA = 0.8;
constexpr double GAP = 20;
constexpr double ARABIC_GAP = 10;

constexpr int FEEDBACK_TAB = 3;

void openOwnProps() {
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP,
                                {.page = StoreRequest::OWNER_PROPS_PAGE});
}

void openSettings() {
    context().dispatchEventWith(CommandEventNames::OPEN_SETTING_POP_UP);
}

void openFeedback() {
    context().dispatchEventWith(CommandEventNames::OPEN_HELP_POP_UP, FEEDBACK_TAB);
}

// A player who can still earn the tutorial's reward is offered it first.
void openTutorial() {
    AnalysisUtil::onEvent(AnalysisEventIds::HOME_PAGE_HELP);
    const Value course = userField("newCourse");
    // A user without the field counts as 1, which still allows the tutorial to start below.
    const auto wasTaken = course.exists() ? Value::parse(course.toString())["bit"].number() : 1;
    // A due reward takes precedence whatever the bit says. Otherwise 0 and 1 start the tutorial,
    // and with another value the tap is recorded but opens nothing.
    if (isTutorialRewardDue())
        context().dispatchEventWith(CommandEventNames::FIRST_LODE_POP_UP_TUTORIA_DIALOG);
    else if (wasTaken == 0 || wasTaken == 1)
        context().dispatchEventWith(CommandEventNames::USER_START_TUTORIA, {});
}

/// One button of the drop-down: its picture, its caption and what it opens.
struct Entry {
    const char* picture;
    const char* labelId;
    void (*open)();
};

// The order here is the order on the page, from top to bottom.
constexpr Entry ENTRIES[] = {
    {"main_pack_btn_icon", "MAIN.MAIN_PACK_LABEL", &openOwnProps},
    {"main_setting_btn_icon", "MAIN.MAIN_SET_LABEL", &openSettings},
    {"main_feedback_btn_icon", "MAIN.MAIN_FEEDBACK_LABEL", &openFeedback},
    {"main_teacher_icon", "MAIN.MAIN_TUTORIALS_LABEL", &openTutorial},
};

} // namespace

BtnListPopUpPage::BtnListPopUpPage(Sprite& screen) : DropDownPage(screen, SIZE) {}

void BtnListPopUpPage::initialize() {
    // The caps at both ends keep their shape while the middle stretches to the page's height.
    add<ThreeSliceImage>("main_btn_list_bg", BACKGROUND_CAP, BACKGROUND_MIDDLE, Qt::Vertical)
        ->setSize(size());

    const double gap = layoutScale(Localization::isArabic() ? ARABIC_GAP : GAP);
    double top = layoutScale(COLUMN_TOP);
    // At scale 1, a button 80 high at top 35 ends at 115, so its caption starts at 105. If the
    // caption is 30 high it ends at 135, and the next button starts at 155, or at 145 in Arabic.
    for (const Entry& entry : ENTRIES) {
        const auto button =
            addIconButton(*this, entry.picture, {this, &DropDownPage::hidePopup}, PressFeedback::Glow);
        // Added after hidePopup, so that closing the page is registered ahead of what the entry
        // opens.
        button->triggered.add(entry.open);
        button->setPosition(layoutCenter(0, width(), button->width()), top);

        const auto label = add<Label>(Localization::getText(entry.labelId), textStyles().main_btnListTFmt);
        label->setWidth(width());
        label->setY(button->bounds().bottom() - layoutScale(LABEL_OVERLAP));
        label->setAlpha(LABEL_ALPHA);
        // The caption lies over the button's lower edge and would take the taps there.
        label->setTouchable(false);
        top = label->bounds().bottom() + gap;
    }
}

} // namespace cardora
