#include "platform/core/Timer.h"

#include "platform/core/Clock.h"

namespace cardora::forTheRun {

Timer::Timer(Duration delay, int repeatCount) : _delay(delay), _repeatCount(repeatCount) {}

Timer::Timer(Duration delay, const Callback<>& onTick, int repeatCount) : Timer(delay, repeatCount) {
    ticked.add(onTick);
}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (isRunning())
        return;
    // A tick whose owner has gone starts again from nothing, as after `reset`.
    if (_running)
        reset();
    _running = true;
    armFor(Clock::now() + _delay);
}

void Timer::stop() {
    if (std::exchange(_running, false))
        TimerQueue::realTime().cancel(_next);
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::restart() {
    reset();
    start();
}

void Timer::setDelay(Duration delay) {
    _delay = delay;
    if (isRunning()) {
        stop();
        start();
    }
}

void Timer::armFor(Duration due) {
    _armed = tie({this, &Timer::tick});
    _next = TimerQueue::realTime().schedule(due, _armed);
}

void Timer::tick() {
    const bool isLast = ++_currentCount >= _repeatCount && _repeatCount != FOREVER;
    if (isLast) {
        _running = false;
    } else {
        // Ticks keep to their grid, but those missed during a stall are not made up for.
        const auto onGrid = _next.due + _delay;
        armFor(onGrid > Clock::now() ? onGrid : Clock::now() + _delay);
    }

    const auto self = token();
    ticked.emit();
    if (isLast && !self.expired() && !_running)
        completed.emit();
}

} // namespace cardora::forTheRun
