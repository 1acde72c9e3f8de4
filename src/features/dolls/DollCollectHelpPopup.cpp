/*
 * Shows the rules as centred paragraphs under a decorated title. The paragraphs are stacked by
 * their measured heights, so translations of different length do not overlap.
 */
#include "features/dolls/DollCollectHelpPopup.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/widgets/Label.h"
#include "ui/pages/DecoratedTitle.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

// In design pixels.
constexpr double WIDTH = 600;
constexpr double HEIGHT = 370;
constexpr double HEADER = 64;
constexpr double BOTTOM = 24;
constexpr double TITLE_DECORATION_GAP = 8;
constexpr double TEXT_INSET = 64;
constexpr double FIRST_TOP = 26;
constexpr double PARAGRAPH_GAP = 20;
constexpr const char* RULES[] = {"ACTIVITY.ACT_DOLL_COLLECT_HELP_RULE_DESC1",
                                 "ACTIVITY.ACT_DOLL_COLLECT_HELP_RULE_DESC2",
                                 "ACTIVITY.ACT_DOLL_COLLECT_HELP_RULE_DESC3"};

} // namespace

DollCollectHelpPopup::DollCollectHelpPopup() : DefaultPopUp(WIDTH, HEIGHT, HEADER, BOTTOM) {}

void DollCollectHelpPopup::initialize() {
    // The base is set up first because the title is placed in its header area.
    DefaultPopUp::initialize();
    placeIn(*add<DecoratedTitle>(Localization::getText("ACTIVITY.ACT_DOLL_COLLECT_HELP_TITLE"),
                                 textStyles().pagePopUpTitleTF, "page-pop-up-title-decoration",
                                 TITLE_DECORATION_GAP),
            headerArea());

    double top = HEADER_HEIGHT + layoutScale(FIRST_TOP);
    for (const char* rule : RULES) {
        const auto paragraph = add<Label>(Localization::getText(rule),
                                          textStyles().DollCollectRuleDescFmt.aligned(TextAlign::Center));
        paragraph->setTouchable(false);
        paragraph->setWordWrap(true);
        // The inset is shared by both sides: at a width of 600 the text is 536 wide and starts at
        // 32. The width must be set before validate(), as the wrapped height depends on it.
        paragraph->setWidth(POPUP_WIDTH - layoutScale(TEXT_INSET));
        paragraph->validate();
        paragraph->setPosition(layoutScale(TEXT_INSET / 2), top);
        // With the first top at 90 and a paragraph 40 high, the next one starts at 90 + 40 + 20 =
        // 150.
        top += paragraph->height() + layoutScale(PARAGRAPH_GAP);
    }
}

} // namespace cardora
