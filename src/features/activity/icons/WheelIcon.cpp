/*
 * Draws eight dark lamps in a ring with a light one on top of each, and makes a light run by
 * hiding all the light ones but one. The frame loop drives advanceTime only while the icon is on
 * stage and not completed. The angle is shared by all wheels, so their lights stand at the same
 * lamp.
 */
#include "features/activity/icons/WheelIcon.h"

#include "framework/Layout.h"
#include "platform/core/Angle.h"
#include "platform/core/FrameLoop.h"
#include "platform/display/Image.h"

namespace cardora {

namespace {

/// Clockwise from the top.
constexpr QPointF LAMPS[] = {{50, 15}, {74, 24}, {83, 47}, {73, 70}, {50, 79}, {27, 70}, {18, 47}, {27, 24}};
constexpr int LAMP_COLORS = 4;
constexpr int DEGREES_PER_LAMP = 45;
constexpr double DEGREES_PER_SECOND = 960;

Ref<Image> addLamp(Sprite& wheel, int index, const char* state) {
    // Lamp 5 takes picture colour 5 % 4 + 1 = 2 and is turned by 225 degrees.
    const auto lamp =
        wheel.add<Image>(QString("act-icon-wheel-flash-%1-%2").arg(index % LAMP_COLORS + 1).arg(state));
    lamp->centerPivot();
    lamp->setPosition(layoutScale(LAMPS[index]));
    lamp->setRotation(radians(index * DEGREES_PER_LAMP));
    return lamp;
}

} // namespace

WheelIcon::WheelIcon() {
    add<Image>("act-icon-wheel-background");
    for (int index = 0; index < std::ssize(LAMPS); ++index) {
        addLamp(*this, index, "dark");
        _lights.push_back(addLamp(*this, index, "light"));
    }
    addedToStage.add({this, &WheelIcon::followClock});
    removedFromStage.add({this, [this] {
                              FrameLoop::instance().animate.remove({this, &WheelIcon::advanceTime});
                          }});
}

void WheelIcon::setCompleted(bool isCompleted) {
    _completed = isCompleted;
    followClock();
    if (!_completed)
        return;
    // Runs after followClock has stopped the animation, so no later frame hides the lights again.
    _degree = 0;
    for (const auto& light : _lights)
        light->setVisible(true);
}

void WheelIcon::followClock() {
    if (isOnStage() && !_completed)
        FrameLoop::instance().animate.add({this, &WheelIcon::advanceTime});
    else
        FrameLoop::instance().animate.remove({this, &WheelIcon::advanceTime});
}

void WheelIcon::advanceTime(Duration elapsed) {
    // At 350 degrees, 20 ms add 19.2; 369 % 360 leaves 9, which is lamp 0.
    _degree = int(_degree + Seconds(elapsed).count() * DEGREES_PER_SECOND) % 360;
    for (const auto& light : _lights)
        light->setVisible(light == _lights[_degree / DEGREES_PER_LAMP]);
}

} // namespace cardora
