/*
 * Sets lamps of alternating colours around a circle, each a dark and a lit picture on the same
 * spot, and flashes them by switching which one shows. flash() resets the counters and hooks
 * step() to the frame loop; step() unhooks itself after CYCLES rounds, with all lamps dark.
 */
#include "features/wheel/face/RimLights.h"

#include "platform/core/Angle.h"
#include "platform/core/FrameLoop.h"
#include "platform/display/Image.h"

#include <cmath>

namespace cardora {

namespace {

constexpr int LAMPS = 24;
constexpr double LAMP_STEP = 360.0 / LAMPS;
constexpr double LIGHT_TIME = 120;
constexpr double LIGHT_INTERVAL = 400;

} // namespace

RimLights::RimLights(double radius) {
    setTouchable(false);
    for (int index = 0; index < LAMPS; ++index) {
        const bool isYellow = index % 2 == 0;
        const QString colour = isYellow ? "yellow" : "red";
        const double angle = radians(index * LAMP_STEP);
        // Index 0 is at the top and the rest follow clockwise: index 6 is at 90 degrees, which
        // gives (radius, 0).
        const QPointF spot(std::sin(angle) * radius, -std::cos(angle) * radius);
        Lamp lamp;
        for (Ref<Image>* picture : {&lamp.dark, &lamp.lit}) {
            const QString state = picture == &lamp.dark ? "dark" : "light";
            *picture = add<Image>(QString("act-wheel-light-%1-%2").arg(colour, state));
            (*picture)->centerPivot();
            (*picture)->setPosition(spot);
        }
        (isYellow ? _yellow : _red).push_back(lamp);
    }
    light(false, false);
}

void RimLights::flash() {
    _cyclesDone = 0;
    _phaseMs = 0;
    FrameLoop::instance().animate.add({this, &RimLights::step});
}

void RimLights::step(Duration elapsed) {
    _phaseMs += elapsed.count();
    if (_phaseMs > LIGHT_INTERVAL) {
        // Keeps the overshoot, so the rhythm does not drift: 410 ms goes on at 10. However long
        // the frame, one round is counted.
        _phaseMs = std::fmod(_phaseMs, LIGHT_INTERVAL);
        if (++_cyclesDone == CYCLES) {
            light(false, false);
            FrameLoop::instance().animate.remove({this, &RimLights::step});
            return;
        }
    }
    // Red is lit up to 120 ms, yellow from there to 240, and none for the rest of the 400.
    light(_phaseMs < LIGHT_TIME, _phaseMs >= LIGHT_TIME && _phaseMs < 2 * LIGHT_TIME);
}

void RimLights::light(bool red, bool yellow) {
    for (const auto& [lamps, isLit] : {std::pair{&_red, red}, std::pair{&_yellow, yellow}}) {
        for (const Lamp& lamp : *lamps) {
            lamp.dark->setVisible(!isLit);
            lamp.lit->setVisible(isLit);
        }
    }
}

} // namespace cardora
