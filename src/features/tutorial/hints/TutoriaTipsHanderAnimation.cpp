/*
 * Loops a tapping gesture from two tweens that run side by side: the hand travels to the tap
 * point, pauses and goes back, while the ring grows and fades. Entering the stage plays one tap at
 * once and starts the timer that repeats it; leaving stops the timer and both tweens.
 */
#include "features/tutorial/hints/TutoriaTipsHanderAnimation.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"

namespace cardora {

namespace {

constexpr auto CYCLE = 4000ms;
constexpr QPointF HAND_REST{16, 40};
constexpr QPointF HAND_TAP{-24, 0};
constexpr auto REACH = 1s;
constexpr auto PRESS = 400ms;
constexpr auto WITHDRAW = 600ms;

constexpr double RING_START = 0.3;
constexpr double RING_END = 2;
constexpr double RING_FADE = 0.4;
// The ring starts to grow at 1100 ms, 100 ms after the hand arrives; the hand leaves at 1400 ms
// and is back at 2000 ms, so half of the 4000 ms cycle is rest.
constexpr auto RING_WAIT = 1100ms;
constexpr auto RING_BURST = 600ms;

} // namespace

TutoriaTipsHanderAnimation::TutoriaTipsHanderAnimation() : _timer(CYCLE) {
    setTouchable(false);
    _ring = add<Image>("tutoria_tips_of_click_image");
    _ring->centerPivot();
    _ring->setScale(0);
    _ring->setAlpha(0);
    _hand = add<Image>("tutoria_tips_of_hander");
    _hand->setPosition(layoutScale(HAND_REST));
    _timer.ticked.add({this, &TutoriaTipsHanderAnimation::tap});
    addedToStage.add({this, [this] {
                          tap();
                          _timer.start();
                      }});
    removedFromStage.add({this, &TutoriaTipsHanderAnimation::stop});
}

void TutoriaTipsHanderAnimation::tap() {
    _ring->setScale(RING_START);
    _ring->setAlpha(1);
    tween(_ring, RING_BURST)
        .delay(RING_WAIT)
        .scale(RING_END)
        .alpha(RING_FADE)
        .ease(Ease::Linear)
        .then({this, [this] { _ring->setAlpha(0); }});
    tween(_hand, REACH)
        .moveTo(layoutScale(HAND_TAP))
        .ease(Ease::Linear)
        .then({this, [this] {
                   tween(_hand, WITHDRAW).delay(PRESS).moveTo(layoutScale(HAND_REST)).ease(Ease::Linear);
               }});
}

void TutoriaTipsHanderAnimation::stop() {
    _timer.stop();
    killTweensOf(_ring);
    killTweensOf(_hand);
}

} // namespace cardora
