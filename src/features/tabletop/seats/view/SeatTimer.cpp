/*
 * Runs a countdown by rubbing a frame out of a render texture. While the timer is on the stage and
 * running, each frame advances the brush, tints the canvas and draws the eraser at the brush's
 * place. Leaving the stage, finishing or hiding ends the frame callback, and a hidden timer goes
 * to a pool after its fade.
 */
#include "features/tabletop/seats/view/SeatTimer.h"

#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "framework/task/TaskExecutor.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/motion/Tween.h"
#include "util/PoolManager.h"

namespace cardora {

namespace {

constexpr QSizeF FRAME_SIZE{124, 180};
constexpr auto FADE_OUT = 500ms;

// Shared by all timers, so a new countdown also changes the speed of those already running from
// their next frame.
CountdownBrush::Pace pace;

} // namespace

void SeatTimer::setCountdown(int seconds) {
    pace = CountdownBrush::Pace::of(seconds, runtimeInfo().frameRate());
}

SeatTimer::SeatTimer() : _frame(make<RenderTexture>(layoutScale(FRAME_SIZE))) {
    setTouchable(false);
    _canvas = add<Image>(_frame);

    _eraser = make<Image>("room-seat-timer-brush");
    // The brush gives the point and angle of the eraser's middle, so the image must turn and be
    // placed about its centre.
    _eraser->centerPivot();
    _eraser->setBlendMode(BlendMode::Erase);

    recycle();
    addedToStage.add({this, &SeatTimer::start});
    removedFromStage.add({this, &SeatTimer::stop});
}

void SeatTimer::recycle() {
    _isRunning = true;
    _brush = {};
    _canvas->setColor(_brush.color());

    Image wholeFrame("room-seat-timer-canvas");
    _frame->clear();
    _frame->draw(wholeFrame);
}

void SeatTimer::start() {
    // The flag is read only on reaching the stage, so setRunning(false) must come before that to
    // keep the frame whole.
    if (_isRunning)
        taskExecutor().addEnterframeCallback({this, &SeatTimer::onFrame});
}

void SeatTimer::stop() {
    taskExecutor().removeEnterframeCallback({this, &SeatTimer::onFrame});
}

void SeatTimer::onFrame() {
    _brush.advance(pace);
    _canvas->setColor(_brush.color());
    _eraser->setPosition(layoutScale(_brush.position()));
    _eraser->setRotation(_brush.rotation());
    // The texture is not cleared between frames, so the erased marks add up to the rubbed-out
    // path.
    _frame->draw(*_eraser);
    if (_brush.isDone())
        stop();
}

void SeatTimer::hide() {
    _isRunning = false;
    // Ending the callback first freezes the frame as it is while it fades.
    stop();
    tween(this, FADE_OUT).alpha(0).then({this, &SeatTimer::onHidden});
}

void SeatTimer::onHidden() {
    removeFromParent();
    PoolManager::seatTimerPool().recycle(refTo(this));
}

} // namespace cardora
