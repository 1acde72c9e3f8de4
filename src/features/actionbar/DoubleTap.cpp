/*
 * Pairs taps by time: a touch counts if it ends close to where it began, and the previous tap's
 * time is kept for comparison.
 */
#include "features/actionbar/DoubleTap.h"

#include "platform/widgets/Widget.h"

namespace cardora {

namespace {

constexpr Duration LONGEST_PAUSE = 250ms;

bool isTap(const Touch& touch) {
    const QPointF way = touch.position - touch.startPosition;
    return touch.ended() && std::max(std::abs(way.x()), std::abs(way.y())) < dragThreshold();
}

} // namespace

void DoubleTap::listenTo(DisplayObject& object) {
    object.touched.add({this, &DoubleTap::doubleClickHandler});
}

void DoubleTap::stopListening() {
    dropCallbacks();
    _firstTapTime.reset();
}

void DoubleTap::doubleClickHandler(const Touch& touch) {
    if (!isTap(touch))
        return;
    // A tap that comes too late starts a new pair: of taps at 0, 300 and 500 ms, the last two
    // match.
    const auto earlier = std::exchange(_firstTapTime, touch.time);
    if (!earlier || touch.time - *earlier >= LONGEST_PAUSE)
        return;
    _firstTapTime.reset();
    tappedTwice.emit();
}

} // namespace cardora
