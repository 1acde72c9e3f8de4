/*
 * Gives the shared activity page the look from `diamondLook()` and opens a new
 * ActDiamondWinnerRankPopup when the base asks for the ranking.
 */
#include "features/diamond/activity/ActDiamondWinner.h"

#include "features/diamond/activity/DiamondLook.h"
#include "features/diamond/ranking/ActDiamondWinnerRankPopup.h"

namespace cardora {

ActDiamondWinner::ActDiamondWinner() : DiamondActivityPopUp(diamondLook()) {}

void ActDiamondWinner::openRanking() {
    make<ActDiamondWinnerRankPopup>()->show();
}

} // namespace cardora
