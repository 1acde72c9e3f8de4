/*
 * Runs a round from the play button back to it. `onPlay` spends a chance and starts the count-in,
 * whose callback `onGo` opens the kicks and starts the clock. `onClockTick` closes the kicks at 0
 * and reports one tick later, at -1; `endRound` follows two seconds after 0 and brings the panel
 * back.
 */
#include "features/penalty/PenaltyKickGame.h"

#include "features/penalty/widgets/CountDownEffect.h"
#include "features/penalty/widgets/DotsNumber.h"
#include "framework/Layout.h"
#include "framework/task/LoginTime.h"
#include "platform/display/Image.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"
#include "util/sound/Sounds.h"

// A round: a chance spent, the count-in, ten seconds on the clock, time up and the way back to the play
// button.

namespace cardora {

namespace {

constexpr auto PANEL_SLIDE = 0.4s;
constexpr auto BALL_RISE = 0.4s;
constexpr auto END_STEP = 2s;
constexpr double GLOW_PULSE_SCALE = 3.5;
constexpr auto GLOW_PULSE = 0.5s;
constexpr int GLOW_PULSE_RUNS = 6;

// The arrow hint over the ball, in design pixels.
constexpr double ARROW_FIRST = 16;
constexpr double ARROW_MIDDLE = 4;
constexpr double ARROW_RISE = 16;
constexpr auto ARROW_BEAT = 1s;

} // namespace

void PenaltyKickGame::onPlay() {
    if (_chances <= 0)
        return Utils::showTopTipById("ACTIVITY.ACT_PENALTY_KICK_CAN_NOT_PLAY");
    --_chances;
    _chanceCount->setText(QString::number(_chances));
    invalidate(Invalid::Layout);
    tween(_playPanel, PANEL_SLIDE).y(_stageHeight);
    _playButton->setEnabled(false);
    const double ballTop = _currentBall->y() - _currentBall->height() / 2;
    // The ball's height at scale 1: one that measures 90 at 0.9 gives 100.
    const double b = _currentBall->height() / _currentBall->scaleY();
    tween(_currentBall, BALL_RISE).scale(READY_SCALE).y(_stageHeight - b / 2);

    if (!_countDown)
        _countDown = make<CountDownEffect>(*this, Callback<>{this, &PenaltyKickGame::onGo});
    _countDown->startCountDown();
    showArrowHint(ballTop);
    // Also lifts the clock from the -1 of an earlier round, so that closing the game in this one
    // reports its goals.
    _countDownTime = ROUND_SECONDS;
    _clock->setInteger(_countDownTime);
    if (_roundGoalCount > 0) {
        _roundGoalCount = 0;
        _roundGoals->setInteger(0);
    }
}

void PenaltyKickGame::showArrowHint(double ballTop) {
    const auto holder = add<Sprite>();
    holder->setTouchable(false);
    // Turned upside down, so the arrow's growing height stretches it upwards from the ball.
    holder->setScaleY(-1);
    _arrow =
        holder->add<ThreeSliceImage>("tutoria_operation_tip_arrow", ARROW_FIRST, ARROW_MIDDLE, Qt::Vertical);
    const double height = _arrow->height();
    _arrow->setX(-_arrow->width() / 2);
    holder->setPosition(_stageWidth / 2, ballTop - layoutScale(ARROW_RISE));
    // Two repeats make three runs, out, back and out again, and then the holder goes with the
    // arrow in it.
    tween(_arrow, ARROW_BEAT)
        .height(2 * height)
        .repeat(2)
        .yoyo()
        .ease(Ease::Linear)
        .then({holder.get(), [holder = holder.get()] { holder->removeFromParent(); }});
}

void PenaltyKickGame::onGo() {
    // A press still held when the last round ended would otherwise pair with a release in this
    // one.
    _begin.reset();
    _acceptsKicks = true;
    _clockTimer.reset();
    _clockTimer.start();
    SoundManager::playSound(Sounds::FootballStart);
}

void PenaltyKickGame::onClockTick() {
    --_countDownTime;
    _clock->setInteger(_countDownTime);
    if (_countDownTime == 0) {
        _acceptsKicks = false;
        _timeUp = add<Image>("football-end-text-icon");
        _timeUp->centerPivot();
        _timeUp->setTouchable(false);
        _timeUp->setPosition(_stageWidth / 2, _stageHeight / 2);
        SoundManager::playSound(Sounds::FootballOver);
        _endStep = delayedCall(END_STEP, {this, &PenaltyKickGame::endRound});
    } else if (_countDownTime < 0) {
        _clockTimer.stop();
        _velocityFactor = START_FACTOR;
        // Sent a second after the kicks closed: a ball kicked just before 0 needs 0.5 or 0.6
        // seconds to come down, so its goal is still counted.
        report(_roundGoalCount);
        killTweensOf(_glowBall);
        tween(_glowBall, GLOW_PULSE)
            .scale(GLOW_PULSE_SCALE)
            .alpha(1)
            .repeat(GLOW_PULSE_RUNS - 1)
            .yoyo()
            .then({_glowBall.get(), [glow = _glowBall.get()] { glow->setScale(GLOW_SCALE); }});
    }
}

void PenaltyKickGame::endRound() {
    if (_timeUp)
        std::exchange(_timeUp, nullptr)->removeFromParent();
    _playButton->setEnabled(true);
    tween(_playPanel, PANEL_SLIDE).y(panelRestY());
    // New balls are added on top, so after a kick the waiting ball would cover the panel.
    if (childIndex(*_playPanel) < childIndex(*_currentBall))
        swapPlaces(_playPanel, _currentBall);
    tween(_currentBall, BALL_RISE).scale(1).y(_stageHeight);
}

} // namespace cardora
