#pragma once

#include "platform/core/Duration.h"
#include "platform/core/Signal.h"

namespace cardora {

/// The heartbeat of the one thread. The window runs a frame at the frame rate; tests step it.
/// A frame fires the due timers, then the three signals below in their order.
class FrameLoop {
public:
    static FrameLoop& instance();

    /// Each frame, with the time since the frame before. Listeners may give a priority.
    Signal<Duration> enterFrame;

    /// The animation clock: as `enterFrame`, but still while animations are paused.
    Signal<Duration> animate;

    /// After all movement and before painting; controls are validated here.
    Signal<> settle;

    [[nodiscard]] double frameRate() const { return _frameRate; }
    void setFrameRate(double framesPerSecond);
    [[nodiscard]] Duration frameTime() const { return Seconds(1 / _frameRate); }

    void setAnimationsPaused(bool paused) { _animationsPaused = paused; }

    /// How long the frames may pause while nothing else happens: not at all while anything listens to
    /// `enterFrame` or `animate`, else until the next timer is due, and a second at most, so that animation
    /// time keeps up with the clock.
    [[nodiscard]] Duration restingTime() const;

    /// Holds an object to the end of the frame, so that its own handler may let go of it.
    void keepUntilFrameEnd(Ref<const void> object);

    void runFrame();

    /// With a frozen clock: moves it on by one frame's time and runs that frame.
    void step();

private:
    FrameLoop() = default;

    double _frameRate = 60;
    bool _animationsPaused = false;
    Duration _lastFrame{};
    std::vector<Ref<const void>> _kept;
};

} // namespace cardora
