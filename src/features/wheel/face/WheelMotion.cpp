/*
 * Drives the rotation of a wheel face in two stages: step() turns it frame by frame while it
 * speeds up and holds, then slowDown() hands it to a tween that ends on the target. The two never
 * run together, as slowDown() takes step() off the frame loop first. The phase is Resting before
 * arrived goes out, so a listener finds isRunning() false.
 */
#include "features/wheel/face/WheelMotion.h"

#include "features/wheel/face/Wheel.h"
#include "platform/core/Angle.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/display/DisplayObject.h"

#include <numbers>

namespace cardora {

namespace {

/// The slowing down lasts three times the remaining angle over the top speed, so that it begins at exactly
/// the top speed along a cubic ease-out.
constexpr double SLOWING_FACTOR = 3;

// The pointer rests on 30 k + 2 + 26 r degrees of the face: inside the slot, 2 degrees clear of each edge.
constexpr double WHOLE_TURNS = 1080;
constexpr double SLOT_MARGIN = 2;
constexpr double SLOT_SPREAD = 26;

double degreesOf(double radians) {
    return radians * 180 / std::numbers::pi;
}

} // namespace

void WheelMotion::start() {
    stop();
    _speed = 0;
    _phase = Phase::SpeedingUp;
    FrameLoop::instance().animate.add({this, &WheelMotion::step});
}

void WheelMotion::aimAtSlot(int slotIndex) {
    // Slot angles run clockwise, so the face must stop short of its whole turns by the slot's
    // angle: for slot 3 and a unit of 0.5, resting is 90 + 2 + 13 = 105 and the target 1080 - 105
    // = 975 degrees.
    const double resting =
        Wheel::SLOT_DEGREES * slotIndex + SLOT_MARGIN + SLOT_SPREAD * Random::shared().unit();
    setTarget(WHOLE_TURNS - resting);
}

void WheelMotion::stop() {
    _slowing.kill();
    FrameLoop::instance().animate.remove({this, &WheelMotion::step});
    _phase = Phase::Resting;
}

void WheelMotion::step(Duration elapsed) {
    const double seconds = Seconds(elapsed).count();
    if (_phase == Phase::SpeedingUp) {
        _speed = std::min(TOP_SPEED, _speed + seconds * TOP_SPEED / _speedUpTime.count());
        turnBy(seconds * _speed);
        if (_speed >= TOP_SPEED) {
            _phase = Phase::Holding;
            _holdLeftMs = _holdTime.count();
        }
        return;
    }
    turnBy(seconds * _speed);
    _holdLeftMs -= elapsed.count();
    // A target that comes early waits for the hold to run out.
    if (_holdLeftMs < 0 && _target)
        slowDown();
}

void WheelMotion::turnBy(double degrees) {
    _face.setRotation(_face.rotation() + radians(degrees));
}

void WheelMotion::slowDown() {
    FrameLoop::instance().animate.remove({this, &WheelMotion::step});
    _phase = Phase::SlowingDown;
    _remaining = *_target - degreesOf(_face.rotation());
    // With 960 degrees left at 480 a second this is 3 * 960 / 480 = 6 seconds.
    const Duration length = Seconds(SLOWING_FACTOR * _remaining / _speed);
    _slowing = tween(this, length)
                   .value(_remaining, 0, {this, &WheelMotion::onRemainingChanged})
                   .ease(Ease::CubicOut)
                   .then({this, [this] {
                              _phase = Phase::Resting;
                              arrived.emit();
                          }});
}

void WheelMotion::onRemainingChanged(double remaining) {
    // Turns by the drop since the last call: from 960 to 950 is 10 degrees.
    turnBy(_remaining - remaining);
    _remaining = remaining;
}

} // namespace cardora
