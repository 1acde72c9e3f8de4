/*
 * Runs a countdown on a three-tick timer. startCountDown shows the first number itself and puts
 * the effect on its parent; onTick shows the rest, calls the completion at the third tick and lets
 * the last picture grow before the effect removes itself.
 */
#include "features/penalty/widgets/CountDownEffect.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"

namespace cardora {

namespace {

constexpr int TICKS = 3;
constexpr auto TICK = 1000ms;
// Shorter than a tick, so a number has faded out before the next one appears.
constexpr auto NUMBER_FADE = 0.8s;
constexpr auto GO_GROWTH = 0.5s;
constexpr double GROWN_SCALE = 1.2;
constexpr const char* NUMBERS[] = {"football-3-text-icon", "football-2-text-icon", "football-1-text-icon"};
constexpr auto GO = "football-go-text-icon";

} // namespace

CountDownEffect::CountDownEffect(Sprite& parent, Callback<> completion)
    : _parent(&parent), _completion(std::move(completion)), _timer(TICK, TICKS) {
    setTouchable(false);
    _timer.ticked.add({this, &CountDownEffect::onTick});
}

void CountDownEffect::startCountDown() {
    _timer.reset();
    _timer.start();
    showPicture(NUMBERS[0]);
    tween(_picture, NUMBER_FADE).scale(GROWN_SCALE).alpha(0).ease(Ease::Linear);
    _parent->addChild(refTo(this));
}

void CountDownEffect::stop() {
    // With no further ticks, a completion that has not yet been called stays uncalled.
    _timer.stop();
}

void CountDownEffect::onTick() {
    const int tick = _timer.currentCount();
    if (tick < TICKS) {
        // The first number was shown at the start, so tick 1 shows entry 1 and tick 2 entry 2;
        // tick 3 is past the array and means go.
        showPicture(NUMBERS[tick]);
        tween(_picture, NUMBER_FADE).scale(GROWN_SCALE).alpha(0).ease(Ease::Linear);
        return;
    }
    showPicture(GO);
    tween(_picture, GO_GROWTH).scale(GROWN_SCALE).ease(Ease::Linear).then({this, [this] {
                                                                               removeFromParent();
                                                                           }});
    // Called at 3 seconds, while the go picture still grows until 3.5, so the owner's next step
    // overlaps it.
    _completion();
}

void CountDownEffect::showPicture(const QString& name) {
    if (_picture) {
        killTweensOf(_picture);
        _picture->removeFromParent();
    }
    _picture = add<Image>(name);
    _picture->centerPivot();
    // These are stage coordinates, which are right only while the effect and its parent sit at the
    // stage's origin.
    _picture->setPosition(stageWidth() / 2, stageHeight() / 2);
}

} // namespace cardora
