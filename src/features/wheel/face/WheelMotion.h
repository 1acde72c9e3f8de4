#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Duration.h"
#include "platform/core/Signal.h"
#include "platform/motion/Tween.h"

#include <optional>

namespace cardora {

class DisplayObject;

/// Turns a wheel face up to top speed, holds it there until a target is known, and slows it down so that
/// it comes to rest on the target angle, which counts whole turns from straight up.
class WheelMotion : public Owner {
public:
    static constexpr double TOP_SPEED = 480;

    /// The time to reach top speed, and the least time spent at it.
    WheelMotion(DisplayObject& face, Seconds speedUpTime, Duration holdTime)
        : _face(face), _speedUpTime(speedUpTime), _holdTime(holdTime) {}
    ~WheelMotion() { stop(); }

    /// The face came to rest on its target.
    Signal<> arrived;

    /// Stops the last motion first.
    void start();
    void stop();
    [[nodiscard]] bool isRunning() const { return _phase != Phase::Resting; }

    /// In degrees; the face turns at top speed until one is set.
    void setTarget(double degrees) { _target = degrees; }
    /// Sets a target three whole turns on, at a chance point inside the face's slot, clear of its edges.
    void aimAtSlot(int slotIndex);
    void clearTarget() { _target.reset(); }
    [[nodiscard]] std::optional<double> target() const { return _target; }

private:
    enum class Phase { Resting, SpeedingUp, Holding, SlowingDown };

    void step(Duration elapsed);
    void turnBy(double degrees);
    void slowDown();
    void onRemainingChanged(double remaining);

    DisplayObject& _face;
    Seconds _speedUpTime;
    Duration _holdTime;
    Phase _phase = Phase::Resting;
    double _speed = 0;
    double _holdLeftMs = 0;
    double _remaining = 0;
    std::optional<double> _target;
    Tween _slowing;
};

} // namespace cardora
