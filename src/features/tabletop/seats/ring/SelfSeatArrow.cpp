/*
 * Moves the arrow by one step a frame from an enterframe callback, which `bounceAbove` starts and
 * `dismiss` ends.
 */
#include "features/tabletop/seats/ring/SelfSeatArrow.h"

#include "framework/Layout.h"
#include "framework/task/TaskExecutor.h"

namespace cardora {

namespace {
constexpr double BOUNCE_HEIGHT = 20;
constexpr double STEP = 1;
constexpr int BOUNCES = 4;
} // namespace

SelfSeatArrow::SelfSeatArrow() : Image("room-self-seat-arrow") {
    setTouchable(false);
}

void SelfSeatArrow::bounceAbove(const QRectF& seat) {
    // The image's top at rest, which puts its lower edge on the seat's top edge.
    _restY = seat.top() - height();
    _bounces = 0;
    setPosition(seat.center().x() - width() / 2, _restY);
    taskExecutor().addEnterframeCallback({this, &SelfSeatArrow::arrowAnimation});
}

void SelfSeatArrow::dismiss() {
    taskExecutor().removeEnterframeCallback({this, &SelfSeatArrow::arrowAnimation});
    removeFromParent();
}

void SelfSeatArrow::arrowAnimation() {
    // A bounce counts when the arrow drops past its rest line, and the same frame already moves it
    // up again.
    if (_isFalling && y() > _restY) {
        _isFalling = false;
        ++_bounces;
    } else if (y() < _restY - layoutScale(BOUNCE_HEIGHT)) {
        _isFalling = true;
    }
    setY(y() + layoutScale(_isFalling ? STEP : -STEP));
    if (_bounces == BOUNCES)
        dismiss();
}

} // namespace cardora
