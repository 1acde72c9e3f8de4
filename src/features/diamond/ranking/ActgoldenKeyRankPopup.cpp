/*
 * Joins the shared ranking pop-up to the golden-key skin: its look, its rows and a new activity
 * page. Look and row class have to be changed together.
 */
#include "features/diamond/ranking/ActgoldenKeyRankPopup.h"

#include "features/diamond/activity/ActgoldenKeyPopUP.h"
#include "features/diamond/ranking/DiamondRankRow.h"
#include "features/diamond/ranking/RankingLook.h"
#include "platform/widgets/List.h"

namespace cardora {

ActgoldenKeyRankPopup::ActgoldenKeyRankPopup() : DiamondRankingPopUp(goldenKeyRankingLook()) {}

void ActgoldenKeyRankPopup::openActivity() {
    make<ActgoldenKeyPopUP>()->show();
}

Ref<List<Ref<DiamondVO>>> ActgoldenKeyRankPopup::makeList() {
    return make<List<Ref<DiamondVO>>>(rowsOf<ActgoldenRankRender>);
}

} // namespace cardora
