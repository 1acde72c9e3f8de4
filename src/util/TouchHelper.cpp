/*
 * Classifies the touches on an object as taps or drags, by how far the finger has moved and
 * whether another object has claimed the touch. check answers at once for each touch, while
 * delayCheck reports through callbacks and a rest timer. Both use the _cancelClick mark, which a
 * new touch clears.
 */
#include "util/TouchHelper.h"

#include "platform/widgets/Widget.h"

#include <QLineF>

namespace cardora {

namespace {

constexpr Duration REST_TIME = 200ms;
// A target 29 levels below the object can still end as a tap, one at 30 cannot.
constexpr int DEEPEST_TARGET = 29;

/// How many levels below the object the touch's target lies; nothing when it lies outside it.
std::optional<int> depthOfTarget(const Touch& touch, const DisplayObject& object) {
    int depth = 0;
    for (const DisplayObject* each = touch.target; each; each = each->parent(), ++depth) {
        if (each == &object)
            return depth;
    }
    return std::nullopt;
}

bool isDrag(const Touch& touch, const DisplayObject& object) {
    return touch.isClaimedByOtherThan(object) ||
           QLineF(touch.startPosition, touch.position).length() > dragThreshold();
}

bool endsAsTap(const Touch& touch, const DisplayObject& object) {
    const auto depth = depthOfTarget(touch, object);
    return depth && *depth <= DEEPEST_TARGET && !isDrag(touch, object);
}

} // namespace

TouchHelper::Result TouchHelper::check(const Touch& touch, const DisplayObject& object) {
    if (!depthOfTarget(touch, object))
        return TOUCH_END;
    _touchPoint = touch.position;
    if (touch.ended())
        return !_cancelClick && endsAsTap(touch, object) ? CLICK : TOUCH_END;
    // A move keeps a mark already set, since isDrag sees only the start and the current position
    // and would miss a finger that came back.
    _cancelClick = touch.moved() && (_cancelClick || isDrag(touch, object));
    return touch.began() ? TOUCH_BEGIN : TOUCH_MOVE;
}

void TouchHelper::delayCheck(const Touch& touch, const DisplayObject& object, const Callback<>& onBegin,
                             const Callback<bool>& onEnd) {
    if (!depthOfTarget(touch, object))
        return;
    // Stored because the timer fires after this call has returned.
    _onBegin = onBegin;
    if (touch.began()) {
        _cancelClick = false;
        _restTimeout.cancel();
        _restTimeout = forTheRun::setTimeout(REST_TIME, {this, [this] { _onBegin(); }});
    } else if (!_cancelClick && (touch.ended() || isDrag(touch, object))) {
        // Set before onEnd, so the rest of the gesture reports nothing more. A tap released within
        // the rest time cancels the timer and gets onEnd without onBegin.
        _cancelClick = true;
        _restTimeout.cancel();
        onEnd(touch.ended() && endsAsTap(touch, object));
    }
}

} // namespace cardora
