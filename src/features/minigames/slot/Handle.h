#pragma once

#include "framework/task/LoginTime.h"
#include "platform/core/Signal.h"
#include "platform/display/Sprite.h"
#include "util/TouchHelper.h"

#include <array>

namespace cardora {

class Image;
class Tween;
class Touch;

/// The slot machine's lever: dragged down past the middle, or tapped, it pulls. Four lights chase down it
/// while a seated player looks at it.
class Handle : public Sprite {
public:
    /// Where a drag counts as a pull, and how far the knob goes, in design pixels.
    static constexpr double PULL_FROM = 64;
    static constexpr double FULL_PULL = 144;

    Handle();

    /// Raised for each pull.
    Signal<> completed;

    /// Pulls the lever down in an animation, and then reports the pull. A pull under way takes no other.
    void autoHandle();
    [[nodiscard]] bool isPulling() const { return _isAutoPulling; }
    /// Back at rest at once, without a pull.
    void reset();

    /// One step of the light chase.
    void sparkShine();

    /// The knob's position, 0 at rest, in design pixels.
    [[nodiscard]] double knobY() const { return _knobY; }
    [[nodiscard]] const std::array<Ref<Image>, 4>& lights() const { return _lightWaterarray; }

private:
    void onTouch(const Touch& touch);
    void follow();
    void stopFollowing();
    void placeKnob(double y);
    void placeGrip(double y, double scaleY);
    /// Where the knob and the grip stand: the knob's y, the grip's y and its vertical scale.
    struct Pose {
        double knobY;
        double gripY;
        double scaleY;
    };
    Tween moveTo(const Pose& pose, Duration duration);
    void handleBack();
    void onAutoHandleEnd();
    void onAdded();
    void showLights();
    void lightsOff();

    Ref<Image> _knob;
    Ref<Image> _handgrip;
    Ref<Image> _base;
    std::array<Ref<Image>, 4> _lightWaterarray;
    TouchHelper _touchHelper;
    Timer _interval;

    double _knobY = 0;
    double _gripY = 0;
    /// The finger's height in design pixels, a frame ago and now.
    double _startY = 0;
    double _currentY = 0;
    bool _isFollowing = false;
    bool _isAutoPulling = false;
    bool _autoHandleFlag = false;
    double _increaseY = 1;
};

} // namespace cardora
