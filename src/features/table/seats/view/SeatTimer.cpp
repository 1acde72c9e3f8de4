/*
 * Shows a seat's countdown by rubbing out a frame picture in an off-screen texture, a little with
 * each rendered frame, as CountdownBrush directs. recycle makes the picture whole, entering the
 * stage starts the rubbing, and hide fades the timer out and hands it back to the pool.
 */
#include "features/table/seats/view/SeatTimer.h"

#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "framework/task/TaskExecutor.h"
#include "platform/core/Immortal.h"
#include "platform/display/Image.h"
#include "platform/display/RenderTexture.h"
#include "platform/motion/Tween.h"

namespace cardora {

namespace {

constexpr QRectF FRAME{-8, -8, 124, 180};
constexpr auto FADE_OUT = 500ms;
constexpr std::size_t SPARE_TIMERS = 4;

// Shared by all the timers, so a new countdown also changes the speed of those already running.
CountdownBrush::Pace pace;

} // namespace

void SeatTimer::setCountdown(int seconds) {
    // The brush advances once per frame and not by elapsed time, so the pace depends on the frame
    // rate.
    pace = CountdownBrush::Pace::of(seconds, runtimeInfo().frameRate());
}

ObjectPool<SeatTimer>& SeatTimer::seatTimerPool() {
    static Immortal<ObjectPool<SeatTimer>> pool(
        [] { return ObjectPool<SeatTimer>(&make<SeatTimer>, SPARE_TIMERS); });
    return *pool;
}

SeatTimer::SeatTimer() : _frame(make<RenderTexture>(layoutScale(FRAME.size()))) {
    setTouchable(false);
    setPosition(layoutScale(FRAME.topLeft()));
    _canvas = add<Image>(_frame);

    _eraser = make<Image>("room-seat-timer-brush");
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
    // The last run left holes in the texture, so it is emptied and the whole frame drawn again.
    _frame->clear();
    _frame->draw(wholeFrame);
}

void SeatTimer::start() {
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
    // The texture isn't cleared between frames, so each stroke adds to the gap left by those
    // before it.
    _frame->draw(*_eraser);
    if (_brush.isDone())
        stop();
}

void SeatTimer::hide() {
    // Keeps start from resuming the rubbing if the fading timer enters the stage again.
    _isRunning = false;
    stop();
    tween(this, FADE_OUT).alpha(0).then({this, &SeatTimer::onHidden});
}

void SeatTimer::onHidden() {
    removeFromParent();
    seatTimerPool().recycle(refTo(this));
}

} // namespace cardora
