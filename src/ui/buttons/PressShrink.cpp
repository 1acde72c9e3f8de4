/*
 * Scales an object to 95% and shifts its pivot to hold the centre still. A stored pivot marks the
 * press, so repeated calls change nothing.
 */
#include "ui/buttons/PressShrink.h"

#include "platform/display/DisplayObject.h"

namespace cardora {

namespace {
constexpr double PRESS_SCALE = 0.95;
}

void PressShrink::takeRestingScale() {
    // A scale read during a press would be the shrunken one, and the object would never return to
    // full size.
    release();
    _restingScaleX = _object.scaleX();
    _restingScaleY = _object.scaleY();
}

void PressShrink::press() {
    if (_restingPivot)
        return;
    _restingPivot = _object.pivot();
    const QPointF center = _object.localBounds().center();
    // With the pivot at 0 and the centre at 50, the pivot moves to about -2.63, and (50 + 2.63) *
    // 0.95 is 50 again.
    _object.setPivot(center - (center - *_restingPivot) / PRESS_SCALE);
    _object.setScaleX(_restingScaleX * PRESS_SCALE);
    _object.setScaleY(_restingScaleY * PRESS_SCALE);
}

void PressShrink::release() {
    if (!_restingPivot)
        return;
    _object.setPivot(*std::exchange(_restingPivot, {}));
    _object.setScaleX(_restingScaleX);
    _object.setScaleY(_restingScaleY);
}

} // namespace cardora
