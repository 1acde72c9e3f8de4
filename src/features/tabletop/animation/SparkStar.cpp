/*
 * Turns and pulses a picture frame by frame while it is both shown and on the stage. Stage events
 * and show() lead to the same start() and stop(), which add and remove the frame callback.
 */
#include "features/tabletop/animation/SparkStar.h"

#include "framework/task/TaskExecutor.h"
#include "platform/core/Random.h"

#include <numbers>

namespace cardora {

namespace {
// 6 degrees a frame, so a full turn takes 60 frames.
constexpr double TURN_PER_FRAME = std::numbers::pi / 30;
// The way from clear to opaque takes 50 frames.
constexpr double ALPHA_PER_FRAME = 0.02;
constexpr double MOST_GROWTH = 0.5;
} // namespace

SparkStar::SparkStar(const QString& pictureName) : Image(pictureName), _alphaStep(ALPHA_PER_FRAME) {
    centerPivot();
    setTouchable(false);
    setScale(1 + MOST_GROWTH * Random::shared().unit());
    addedToStage.add({this, &SparkStar::start});
    removedFromStage.add({this, &SparkStar::stop});
}

void SparkStar::show(bool shown) {
    if (shown == isVisible())
        return;
    // Must come first, since start() gives up on a hidden star.
    setVisible(shown);
    if (shown && isOnStage())
        start();
    else
        stop();
}

void SparkStar::start() {
    if (!isVisible())
        return;
    // A random brightness keeps stars that start together from pulsing in step.
    setAlpha(Random::shared().unit());
    taskExecutor().addEnterframeCallback({this, &SparkStar::twinkle});
}

void SparkStar::stop() {
    taskExecutor().removeEnterframeCallback({this, &SparkStar::twinkle});
}

void SparkStar::twinkle() {
    setRotation(rotation() + TURN_PER_FRAME);
    setAlpha(alpha() + _alphaStep);
    if (alpha() <= 0)
        _alphaStep = ALPHA_PER_FRAME;
    else if (alpha() >= 1)
        _alphaStep = -ALPHA_PER_FRAME;
}

} // namespace cardora
