/*
 * Gives the shared activity page the look from `goldenKeyLook()` and opens a new
 * ActgoldenKeyRankPopup when the base asks for the ranking.
 */
#include "features/diamond/activity/ActgoldenKeyPopUP.h"

#include "features/diamond/activity/DiamondLook.h"
#include "features/diamond/ranking/ActgoldenKeyRankPopup.h"

namespace cardora {

ActgoldenKeyPopUP::ActgoldenKeyPopUP() : DiamondActivityPopUp(goldenKeyLook()) {}

void ActgoldenKeyPopUP::openRanking() {
    make<ActgoldenKeyRankPopup>()->show();
}

} // namespace cardora
