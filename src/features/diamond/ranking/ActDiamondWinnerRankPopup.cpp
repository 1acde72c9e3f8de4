/*
 * Joins the shared ranking pop-up to the diamond skin. The row class made in makeList() must match
 * the look given to the constructor, because each row fetches its look by itself.
 */
#include "features/diamond/ranking/ActDiamondWinnerRankPopup.h"

#include "features/diamond/activity/ActDiamondWinner.h"
#include "features/diamond/ranking/DiamondRankRow.h"
#include "features/diamond/ranking/RankingLook.h"
#include "platform/widgets/List.h"

namespace cardora {

ActDiamondWinnerRankPopup::ActDiamondWinnerRankPopup() : DiamondRankingPopUp(diamondRankingLook()) {}

void ActDiamondWinnerRankPopup::openActivity() {
    make<ActDiamondWinner>()->show();
}

Ref<List<Ref<DiamondVO>>> ActDiamondWinnerRankPopup::makeList() {
    return make<List<Ref<DiamondVO>>>(rowsOf<ActDiamondRankRender>);
}

} // namespace cardora
