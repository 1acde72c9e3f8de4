/*
 * Fills the shared pop-up frame with two wrapped texts, one below the other, and then sets the
 * frame's height from them.
 */
#include "features/tournaments/sng/KnockoutRulePopUp.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double WIDTH = 580;
constexpr double HEIGHT = 364;
constexpr double HEADER = 52;
constexpr double INSET = 40;
constexpr double TIP_GAP = 80;
constexpr double BOTTOM_ROOM = 60;

} // namespace

KnockoutRulePopUp::KnockoutRulePopUp() : MatchCommonPopUp(WIDTH, HEIGHT, HEADER) {}

void KnockoutRulePopUp::initialize() {
    MatchCommonPopUp::initialize();
    titleLabel->setText(Localization::getText("HALL.KNOCKOUT_RULE_TITLE"));
    // The tip runs over the frame's picture.
    pokerBg->setAlpha(POKER_UNDER_TEXT);

    // At a layout scale of 1, the insets on both sides take 80 off the frame's width.
    const double textWidth = POPUP_WIDTH - layoutScale(2 * INSET);
    _rules =
        add<Label>(Localization::getText("HALL.KNOCKOUT_RULE_CONTENT"), textStyles().matchRuleContentFmt);
    _rules->wrapAt(textWidth);
    _rules->setPosition(layoutScale(INSET), HEADER_HEIGHT + layoutScale(INSET));
    _tip = add<Label>(Localization::getText("HALL.KNOCKOUT_RULE_TIP"), textStyles().tournamentApplyRewardFmt);
    _tip->wrapAt(textWidth);
    _tip->setPosition(layoutScale(INSET), _rules->bounds().bottom() + layoutScale(TIP_GAP));

    // HEIGHT from the constructor is only a starting value. The final one depends on how many
    // lines the wrapped texts take, so it is known only once both are placed, and layOutFrame()
    // has to follow it.
    POPUP_HEIGHT = int(_tip->bounds().bottom() + layoutScale(BOTTOM_ROOM) + BOTTOM_HEIGHT);
    layOutFrame();
}

} // namespace cardora
