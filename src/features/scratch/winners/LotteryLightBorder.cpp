/*
 * Builds a rectangle of dots by stamping one image many times into a batch, and blinks it by
 * changing the alpha of the whole batch. glow() registers a frame callback, and glowStep() moves
 * the alpha up and down until it has counted enough peaks, then removes the callback itself.
 */
#include "features/scratch/winners/LotteryLightBorder.h"

#include "framework/Layout.h"
#include "framework/task/TaskExecutor.h"
#include "platform/display/Image.h"
#include "platform/display/ImageBatch.h"

#include <algorithm>
#include <cmath>

namespace cardora {

namespace {

constexpr double DOT_STEP = 14;
constexpr int TOP_DOTS = 20;
constexpr int BOTTOM_DOTS = 18;
constexpr int BLINKS_TO_END = 4;
/// Twenty steps of a twentieth do not add up to exactly 1.
constexpr double ALPHA_SLACK = 1e-9;

} // namespace

LotteryLightBorder::LotteryLightBorder() {
    setTouchable(false);
    _dot = make<Image>("lotter-ticket-circle-light");
    _dot->centerPivot();
    _dots = add<ImageBatch>();
}

void LotteryLightBorder::setBorderHeight(double height) {
    _height = height;
    const double step = layoutScale(DOT_STEP);
    const double width = layoutScale(WIDTH);
    // Only whole steps count: at a height of 92 and a step of 14, each side gets 6 dots, from 14
    // down to 84.
    const int sideDots = int(std::trunc(height / step));
    _dots->reset();
    const auto stamp = [this](double x, double y) {
        _dot->setPosition(x, y);
        _dots->addImage(*_dot);
    };
    for (int i = 0; i < TOP_DOTS; ++i)
        stamp(step * i, 0);
    for (int i = 0; i < BOTTOM_DOTS; ++i)
        stamp(step * (i + 1), height);
    for (int i = 0; i < sideDots; ++i) {
        stamp(0, step * (i + 1));
        stamp(width, step * (i + 1));
    }
}

int LotteryLightBorder::numDots() const {
    return _dots->numImages();
}

double LotteryLightBorder::dotsAlpha() const {
    return _dots->alpha();
}

void LotteryLightBorder::glow() {
    // The count restarts even during a running blink, which prolongs it; the callback is added
    // only if none is running.
    _blinkCount = 0;
    if (std::exchange(_glowing, true))
        return;
    taskExecutor().addEnterframeCallback({this, &LotteryLightBorder::glowStep});
}

void LotteryLightBorder::glowStep() {
    const double alpha = _dots->alpha();
    // The count rises at each frame that finds full alpha, the first one included. From alpha 1
    // the count of 4 thus comes after three dips, each 20 frames down and 20 up.
    if (alpha >= 1 - ALPHA_SLACK) {
        if (++_blinkCount == BLINKS_TO_END) {
            // Removes the rounding remainder that the slack let through.
            _dots->setAlpha(1);
            _glowing = false;
            taskExecutor().removeEnterframeCallback({this, &LotteryLightBorder::glowStep});
            return;
        }
        _alphaStep = -ALPHA_VELOCITY;
    } else if (alpha <= ALPHA_SLACK) {
        _alphaStep = ALPHA_VELOCITY;
    }
    _dots->setAlpha(std::clamp(alpha + _alphaStep, 0.0, 1.0));
}

} // namespace cardora
