/*
 * Hides the spinner through its alpha for a second each time it joins the stage; leaving the stage
 * cancels the pending timer and restores the alpha.
 */
#include "ui/effects/Juhua.h"

namespace cardora {

namespace {
constexpr auto UNSEEN_FOR = 1s;
}

Juhua::Juhua(const QString& pictureName) : TurningImage(pictureName, turnsPerSecond(1)) {
    setTouchable(false);
    addedToStage.add({this, &Juhua::hideForAWhile});
    removedFromStage.add({this, &Juhua::reveal});
}

void Juhua::hideForAWhile() {
    setAlpha(0);
    _timeInterval = forTheRun::setTimeout(UNSEEN_FOR, {this, &Juhua::reveal});
}

void Juhua::reveal() {
    _timeInterval.cancel();
    setAlpha(1);
}

} // namespace cardora
