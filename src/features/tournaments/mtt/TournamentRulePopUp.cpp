/*
 * Builds a scrolling page of rules between the header and the bottom area of a popup frame, plus a
 * fixed tip in the bottom area. The base class's initialize() runs first, because the title label
 * and the background picture used afterwards are members this class doesn't create.
 */
#include "features/tournaments/mtt/TournamentRulePopUp.h"

#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "platform/display/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/ScrollContainer.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double WIDTH = 660;
constexpr double HEIGHT = 400;
constexpr double HEADER = 52;
constexpr double BOTTOM = 84;
constexpr double INSET = 40;
// Smaller than TEXT_SPARE by 20, so the scroller is 20 design units wider than the text it holds.
constexpr double SCROLLER_SPARE = 60;
// Twice INSET, so text that starts at the inset leaves the same margin on the right.
constexpr double TEXT_SPARE = 80;
constexpr double GAP = 24;

} // namespace

TournamentRulePopUp::TournamentRulePopUp() : MatchCommonPopUp(WIDTH, HEIGHT, HEADER, BOTTOM) {}

void TournamentRulePopUp::initialize() {
    MatchCommonPopUp::initialize();
    titleLabel->setText(Localization::getText("HALL.TOURNAMENT_RULE_TITLE"));
    // The rules scroll over the frame's picture.
    pokerBg->setAlpha(POKER_UNDER_TEXT);
    const double textWidth = POPUP_WIDTH - layoutScale(TEXT_SPARE);
    const double gap = layoutScale(GAP);

    const auto page = add<ScrollContainer>(Layout{.gap = gap, .padding = QMarginsF(0, gap, 0, gap)});
    page->setScrollPolicy(ScrollPolicy::Off, ScrollPolicy::Auto);
    page->setPosition(layoutScale(INSET), HEADER_HEIGHT);
    page->setSize(POPUP_WIDTH - layoutScale(SCROLLER_SPARE), POPUP_HEIGHT - HEADER_HEIGHT - BOTTOM_HEIGHT);
    for (const auto& [text, format] :
         {std::pair{"HALL.TOURNAMENT_RULE_CONTENT", textStyles().matchRuleContentFmt},
          std::pair{"HALL.TOURNAMENT_RULE_TIP", textStyles().tournamentApplyRewardFmt}}) {
        const auto label = page->content().add<Label>(Localization::getText(text), format);
        label->wrapAt(textWidth);
    }

    const auto tip = add<Label>(Localization::getText("HALL.GET_SCORE_TIP"), textStyles().getScoreTipFmt);
    tip->wrapAt(textWidth);
    tip->setTouchable(false);
    const QRectF band = bottomArea();
    // The tip is centred by its height after wrapping, so wrapAt() has to come before this.
    tip->setPosition(layoutScale(INSET), band.center().y() - tip->height() / 2);
}

} // namespace cardora
