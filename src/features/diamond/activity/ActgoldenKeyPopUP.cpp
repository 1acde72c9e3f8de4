#include "features/diamond/activity/ActgoldenKeyPopUP.h"

#include "features/diamond/activity/DiamondLook.h"

namespace cardora {

ActgoldenKeyPopUP::ActgoldenKeyPopUP() : DiamondActivityPopUp(goldenKeyLook()) {}

void ActgoldenKeyPopUP::openRanking() {
    // TODO(diamond): make a new ranking pop-up of this skin and show it.
}

} // namespace cardora
