/*
 * Stacks a rank picture above a wrapped reward label and centres both on the wider of the two,
 * measuring again whenever the text changes.
 */
#include "features/tournaments/signup/TournamentReward.h"

#include "framework/Layout.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double WRAP = 220;
constexpr double GAP = 8;

} // namespace

TournamentReward::TournamentReward(Ref<DisplayObject> rank) : _rank(std::move(rank)) {
    addChild(_rank);
    _reward = add<Label>(QString(), textStyles().tournamentApplyRewardFmt);
    _reward->wrapAt(layoutScale(WRAP));
    setTouchable(false);
    layOut();
}

void TournamentReward::rewardDescribe(const QString& text) {
    _reward->setText(text);
    layOut();
}

void TournamentReward::layOut() {
    // With a rank 60 wide and a text 200 wide, the rank goes to x 70 and the text to 0.
    const double width = std::max(_rank->width(), _reward->width());
    _rank->setPosition((width - _rank->width()) / 2, 0);
    _reward->setPosition((width - _reward->width()) / 2, _rank->height() + layoutScale(GAP));
}

} // namespace cardora
