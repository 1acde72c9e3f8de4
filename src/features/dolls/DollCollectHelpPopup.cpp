#include "features/dolls/DollCollectHelpPopup.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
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
    DefaultPopUp::initialize();
    const auto title = add<Label>(Localization::getText("ACTIVITY.ACT_DOLL_COLLECT_HELP_TITLE"),
                                  textStyles().pagePopUpTitleTF);
    title->setTouchable(false);
    title->validate();
    title->setPosition(layoutCenter(0, POPUP_WIDTH, title->width()),
                       layoutCenter(0, HEADER_HEIGHT, title->height()));
    const double middle = title->y() + title->height() / 2;
    for (const bool isRight : {false, true}) {
        const auto decoration = add<Image>("page-pop-up-title-decoration");
        decoration->setTouchable(false);
        const double gap = layoutScale(TITLE_DECORATION_GAP);
        decoration->setPosition(isRight ? title->x() + title->width() + gap
                                        : title->x() - gap - decoration->width(),
                                middle - decoration->height() / 2);
    }

    double top = HEADER_HEIGHT + layoutScale(FIRST_TOP);
    for (const char* rule : RULES) {
        const auto paragraph = add<Label>(Localization::getText(rule),
                                          textStyles().DollCollectRuleDescFmt.aligned(TextAlign::Center));
        paragraph->setTouchable(false);
        paragraph->setWordWrap(true);
        paragraph->setWidth(POPUP_WIDTH - layoutScale(TEXT_INSET));
        paragraph->validate();
        paragraph->setPosition(layoutScale(TEXT_INSET / 2), top);
        top += paragraph->height() + layoutScale(PARAGRAPH_GAP);
    }
}

} // namespace cardora
