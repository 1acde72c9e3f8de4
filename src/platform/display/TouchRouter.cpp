/*
 * Fixes the chain of parents at a press, then hands each step of the gesture along it, target
 * first, until one stops it; the end of the gesture empties the chain.
 */
#include "platform/display/TouchRouter.h"

#include "platform/core/Clock.h"
#include "platform/display/Sprite.h"

#include <QLineF>

namespace cardora {

namespace {

constexpr Duration MULTI_TAP_TIME = 300ms;
constexpr double MULTI_TAP_DISTANCE = 25;

} // namespace

void TouchRouter::begin(const Ref<DisplayObject>& target, QPointF position) {
    follow(TouchPhase::Ended, _touch.position);

    Touch touch;
    touch.target = target.get();
    touch.position = touch.startPosition = position;
    touch.startTime = Clock::now();
    // Must read the last touch before it is overwritten: a press 200 ms after its latest step and
    // 20 away turns a count of 1 into 2.
    touch.tapCount = continuesTapSeries(position) ? _touch.tapCount + 1 : 1;
    _touch = touch;
    _hasTouchedBefore = true;

    for (DisplayObject* object = target.get(); object; object = object->parent())
        _road.push_back(refTo(object));
    deliver(TouchPhase::Began, position);
}

void TouchRouter::follow(TouchPhase phase, QPointF position) {
    if (!_road.empty())
        deliver(phase, position);
}

bool TouchRouter::continuesTapSeries(QPointF position) const {
    return _hasTouchedBefore && Clock::now() - _touch.time <= MULTI_TAP_TIME &&
           QLineF(position, _touch.position).length() <= MULTI_TAP_DISTANCE;
}

void TouchRouter::deliver(TouchPhase phase, QPointF position) {
    _touch.phase = phase;
    _touch.previousPosition = std::exchange(_touch.position, position);
    _touch.time = Clock::now();
    _touch._stopped = false;

    // On an end the road is emptied before listeners run, so one that begins a new touch sends no
    // second end; the local copy keeps the loop valid.
    const auto road = phase == TouchPhase::Ended ? std::exchange(_road, {}) : _road;
    for (const auto& object : road) {
        object->touched.emitGuarded(_touch);
        if (_touch.isStopped())
            break;
    }
}

} // namespace cardora
