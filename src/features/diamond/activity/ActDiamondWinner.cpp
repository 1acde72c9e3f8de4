#include "features/diamond/activity/ActDiamondWinner.h"

#include "features/diamond/activity/DiamondLook.h"

namespace cardora {

ActDiamondWinner::ActDiamondWinner() : DiamondActivityPopUp(diamondLook()) {}

void ActDiamondWinner::openRanking() {
    // TODO(diamond): make a new ranking pop-up of this skin and show it.
}

} // namespace cardora
