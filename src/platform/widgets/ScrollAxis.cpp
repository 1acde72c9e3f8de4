/*
 * Computes the position of one scrolled axis from finger places, times and elapsed frames, without
 * touching any display object. At most one of three things moves it: a grip while a finger drags,
 * a velocity while it glides, or a travel towards a fixed target. Each begins by way of stop,
 * which clears the others. The caller passes the lengths to setRange, then calls grab, drag and
 * release in that order, and advance for each frame. Drags and glides may leave the range; settle
 * brings the position back.
 */
#include "platform/widgets/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace cardora {

namespace {

/// The share of the finger's way that the content follows beyond its ends.
constexpr double ELASTICITY = 0.4;
constexpr Duration SETTLE_TIME = 350ms;
constexpr Duration VELOCITY_WINDOW = 100ms;

// A glide loses 63 % of its speed in these times.
constexpr Duration GLIDE_DECAY = 400ms;
// Beyond an end the glide dies much sooner, so that it overshoots only a little.
constexpr Duration OVERSHOOT_DECAY = 25ms;

// Pixels per millisecond.
constexpr double RESTING_SPEED = 0.02;
constexpr double PAGE_TURNING_SPEED = 0.3;
constexpr double TOP_SPEED = 6;

/// Content that overflows by less than this is taken to fit.
constexpr double SLACK = 1;

} // namespace

// The last page may be shorter than the view, so the distance to the next page is measured to its
// clamped start. With a view of 100 and a maximum of 250, position 240 is 40 past page 2 and 10
// short of page 3, so the result is 3.
int ScrollAxis::page() const {
    if (_viewLength <= 0)
        return 0;
    const double position = inRange(_position);
    const int before = static_cast<int>(position / _viewLength);
    const double start = before * _viewLength;
    const bool nearerToNext = position - start > inRange(start + _viewLength) - position;
    return std::min(before + (nearerToNext ? 1 : 0), pageCount() - 1);
}

int ScrollAxis::pageCount() const {
    // SLACK keeps a sliver from counting as a page: a maximum of 200.5 with a view of 100 gives 3
    // pages, not 4.
    return _viewLength > 0 && _maximum > 0 ? 1 + static_cast<int>(std::ceil((_maximum - SLACK) / _viewLength))
                                           : 1;
}

void ScrollAxis::setRange(double viewLength, double contentLength) {
    _viewLength = viewLength;
    // The maximum is never negative here, which the clamp in inRange relies on.
    _maximum = contentLength - viewLength > SLACK ? contentLength - viewLength : 0;
    // A travel under way is led to the nearest place that still exists. A drag or a glide is left
    // alone, since it settles when it ends.
    if (_travel)
        _travel->to = inRange(_travel->to);
    if (!isMoving())
        _position = inRange(_position);
}

void ScrollAxis::moveTo(double position, Duration duration) {
    stop();
    if (duration > Duration::zero() && inRange(position) != _position)
        _travel = {_position, inRange(position), duration};
    else
        _position = inRange(position);
}

void ScrollAxis::stop() {
    _grip.reset();
    _velocity = 0;
    _travel.reset();
}

void ScrollAxis::grab(double finger, Duration time) {
    stop();
    const double overPull = _position - inRange(_position);
    // Dividing by ELASTICITY undoes what drag multiplies, so content caught beyond an end does not
    // jump. At position -20 with the finger at 100 the grip is 50; a drag at 100 then wants -50
    // and shows -20 again.
    _grip = finger + inRange(_position) + overPull / ELASTICITY;
    _samples = {{finger, time}};
}

void ScrollAxis::drag(double finger, Duration time) {
    if (!_grip)
        return;
    const double wanted = *_grip - finger;
    _position = inRange(wanted) + (wanted - inRange(wanted)) * ELASTICITY;
    // Of several samples with one time the latest counts. The newest sample is never dropped
    // below, so the queue is not empty while there is a grip.
    if (_samples.back().time == time)
        _samples.pop_back();
    _samples.push_back({finger, time});
    while (time - _samples.front().time > VELOCITY_WINDOW)
        _samples.pop_front();
}

void ScrollAxis::release(Duration time) {
    if (!_grip)
        return;
    const double velocity = velocityAt(time);
    stop();
    // A quick throw turns to the next page in its direction: with a view of 100, position 130 goes
    // to 200 or back to 100. A slower one settles on the nearest page.
    if (_snapsToPages && _viewLength > 0 && std::abs(velocity) >= PAGE_TURNING_SPEED) {
        const double pages = _position / _viewLength;
        moveTo((velocity > 0 ? std::ceil(pages) : std::floor(pages)) * _viewLength, SETTLE_TIME);
    } else if (!_snapsToPages && _position == inRange(_position) && std::abs(velocity) > RESTING_SPEED) {
        _velocity = velocity;
    } else {
        settle();
    }
}

void ScrollAxis::settle() {
    // Without pages the target is the position itself, which moveTo clamps: within the range
    // nothing moves, beyond it the content springs back to the end.
    moveTo(_snapsToPages ? page() * _viewLength : _position, SETTLE_TIME);
}

void ScrollAxis::finish() {
    // Settling also ends a drag. It starts no travel if the axis is already at rest, hence the
    // second test.
    if (!_travel)
        settle();
    moveTo(_travel ? _travel->to : _position, Duration::zero());
}

void ScrollAxis::advance(Duration elapsed) {
    if (_travel)
        travel(elapsed);
    else if (_velocity != 0)
        glide(elapsed);
}

double ScrollAxis::inRange(double position) const {
    return std::clamp(position, 0.0, _maximum);
}

// A finger that rested before it lifted throws nothing.
double ScrollAxis::velocityAt(Duration time) const {
    // The span runs up to the lifting, not to the last sample, so a short rest lowers the speed.
    // From 300 to 240 in 50 ms gives 1.2, positive because the position grows as the finger goes
    // back.
    const Duration span = time - _samples.front().time;
    if (span <= Duration::zero() || time - _samples.back().time > VELOCITY_WINDOW)
        return 0;
    return std::clamp((_samples.front().finger - _samples.back().finger) / span.count(), -TOP_SPEED,
                      TOP_SPEED);
}

void ScrollAxis::glide(Duration elapsed) {
    const Duration decay = _position == inRange(_position) ? GLIDE_DECAY : OVERSHOOT_DECAY;
    const double remaining = std::exp(-elapsed / decay);
    // This is the exact way covered under exponential decay, so within the range the frame rate
    // does not alter it. A speed of 1 covers 392 pixels before it falls to RESTING_SPEED.
    _position += _velocity * decay.count() * (1 - remaining);
    _velocity *= remaining;
    if (std::abs(_velocity) < RESTING_SPEED)
        settle();
}

void ScrollAxis::travel(Duration elapsed) {
    _travel->elapsed += elapsed;
    // The way left shrinks with the cube of the time left: at half time an eighth remains. The
    // duration is above zero, as moveTo makes no other travel.
    const double left = std::max(0.0, 1 - _travel->elapsed / _travel->duration);
    _position = _travel->to + (_travel->from - _travel->to) * left * left * left;
    if (left == 0)
        _travel.reset();
}

} // namespace cardora
