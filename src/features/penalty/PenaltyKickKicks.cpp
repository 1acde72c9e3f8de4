/*
 * Takes a swipe through to its outcome and walks the keeper. `onTouch` turns the swipe into an aim
 * on the x axis, `kick` sends the ball off, `land` brings it down and `judge` decides, with the
 * end of a tween leading from one to the next once the ball flies. `stepKeeper` moves
 * `GOAL_KEEPER_RECTANGLE` on each frame, and `judge` reads it when the ball is down, not when it
 * was kicked. Balls in the air are held in `_ballsInFlight` until `recycleBall`, which lets the
 * callbacks carry plain pointers.
 */
#include "features/penalty/PenaltyKickGame.h"

#include "features/penalty/widgets/DotsNumber.h"
#include "features/penalty/widgets/GoalProgressBar.h"
#include "framework/Layout.h"
#include "platform/core/Random.h"
#include "platform/display/Image.h"
#include "platform/display/Touch.h"
#include "platform/motion/MovieClip.h"
#include "platform/motion/Tween.h"
#include "util/HalfOpen.h"
#include "util/sound/SoundManager.h"
#include "util/sound/Sounds.h"

#include <cmath>

// Kicks and the keeper: a swipe aims a ball, which flies and lands wide, on a post, in the keeper's hands or
// in the net; and the keeper walks from post to post, faster with every goal of the round.

namespace cardora {

namespace {

// The keeper's step is the whole part of the factor, so from 3 it takes three goals (3.4, 3.8,
// 4.2) to make him a pixel faster.
constexpr double FACTOR_PER_GOAL = 0.4;
constexpr double TOP_FACTOR = 8;
constexpr auto NEW_BALL_RISE = 0.2s;

// The swipe and the flight, in design pixels unless said otherwise.
constexpr double SWIPE_ZONE = 200;
constexpr double MIN_RISE = 24;
constexpr double AIM_DEPTH = 448;
constexpr double FLIGHT_TOP = 496;
constexpr auto FLIGHT = 0.2s;
constexpr double FLIGHT_SCALE = 0.6;
constexpr double KEEPER_TURN_LEFT = 0.3333;
constexpr double KEEPER_TURN_RIGHT = 0.25;
constexpr double WIDE_MARGIN = 12;
constexpr auto WIDE_LANDING = 0.4s;
constexpr double WIDE_SCALE = 0.1;
constexpr double WIDE_HEIGHT = 446;
constexpr auto LANDING = 0.3s;
constexpr double LANDING_SCALE = 0.2;
constexpr double LANDING_HEIGHT = 426;
constexpr double POST_DROP_SCREEN_PIXELS = 12;
constexpr auto DEFLECTION = 0.5s;
constexpr double DEFLECTED_SCALE = 0.6;
constexpr double HOP = 28;
constexpr auto HOP_UP = 0.15s;
constexpr auto HOP_DOWN = 1s;
constexpr auto FADE = 1s;
constexpr double KEEPER_REACH = 40;

} // namespace

void PenaltyKickGame::onTouch(const Touch& touch) {
    if (!_acceptsKicks)
        return;
    if (touch.began()) {
        _begin = touch.position;
        _beginGlobalX = touch.position.x();
        _beginGlobalY = touch.position.y();
        return;
    }
    if (!touch.ended() || !_begin)
        return;
    _begin.reset();
    _endGlobalX = touch.position.x();
    _endGlobalY = touch.position.y();
    // Also keeps the division below from a zero divisor, as the finger must have risen by more
    // than 24 design pixels.
    if (_beginGlobalY < _stageHeight - layoutScale(SWIPE_ZONE) ||
        _beginGlobalY - _endGlobalY <= layoutScale(MIN_RISE))
        return;
    // Extends the swipe's slope from the stage's middle, wherever the finger began. At scale 1 and
    // 640 wide, a swipe from (300, 900) to (350, 800) gives 320 - 50 / -100 * 448 = 544.
    const double aimX = _stageWidth / 2 - (_endGlobalX - _beginGlobalX) / (_endGlobalY - _beginGlobalY) *
                                              layoutScale(AIM_DEPTH);
    kick(aimX);
}

void PenaltyKickGame::kick(double aimX) {
    const QRectF& keeper = GOAL_KEEPER_RECTANGLE;
    // A keeper walking away from the aim may turn towards it, with a chance of a third to the left
    // and a quarter to the right.
    if (aimX < keeper.left() && _movingDirection == RIGHT) {
        if (Random::shared().unit() < KEEPER_TURN_LEFT)
            _movingDirection = LEFT;
    } else if (aimX > keeper.right() && _movingDirection == LEFT) {
        if (Random::shared().unit() < KEEPER_TURN_RIGHT)
            _movingDirection = RIGHT;
    }
    const Ref<Image> ball = std::exchange(_currentBall, nullptr);
    _ballsInFlight.push_back(ball);
    tween(ball, FLIGHT)
        .scale(FLIGHT_SCALE)
        .moveTo({aimX, _stageHeight - layoutScale(FLIGHT_TOP)})
        .ease(Ease::Linear)
        .then({ball.get(), [this, ball = ball.get(), aimX] { land(refTo(ball), aimX); }});
    // The next ball comes at once, so `_currentBall` is set again before another swipe and several
    // balls may fly together.
    raiseNewBall();
    SoundManager::playSound(Sounds::FootballKickball);
}

void PenaltyKickGame::raiseNewBall() {
    _currentBall = _balls.retrive();
    const double b = _currentBall->height();
    _currentBall->setPosition(_stageWidth / 2, _stageHeight + b / 2);
    addChild(_currentBall);
    tween(_currentBall, NEW_BALL_RISE).scale(READY_SCALE).y(_stageHeight - b / 2);
}

void PenaltyKickGame::land(const Ref<Image>& ball, double aimX) {
    const Callback<> judged{ball.get(), [this, ball = ball.get(), aimX] { judge(refTo(ball), aimX); }};
    if (isWide(aimX)) {
        tween(ball, WIDE_LANDING).scale(WIDE_SCALE).y(_stageHeight - layoutScale(WIDE_HEIGHT)).then(judged);
        return;
    }
    // The nearer a post, the lower the ball comes down.
    const double y = _stageHeight - layoutScale(LANDING_HEIGHT) +
                     POST_DROP_SCREEN_PIXELS * std::abs(aimX - _stageWidth / 2) / (_goalWidth / 2);
    // The full 12 pixels of drop come at the goal's edge: in a goal 400 wide, an aim 100 off the
    // middle lands 12 * 100 / 200 = 6 lower.
    tween(ball, LANDING).scale(LANDING_SCALE).y(y).then(judged);
}

bool PenaltyKickGame::isWide(double aimX) const {
    return std::abs(aimX - _stageWidth / 2) > _goalWidth / 2 + layoutScale(WIDE_MARGIN);
}

void PenaltyKickGame::judge(const Ref<Image>& ball, double aimX) {
    const QPointF spot = ball->position();
    const bool isBlocked = holdsPoint(GOAL_KEEPER_RECTANGLE, spot);
    if (isBlocked || holdsPoint(LEFT_GOALPOST_RECTANGLE, spot) ||
        holdsPoint(RIGHT_GOALPOST_RECTANGLE, spot)) {
        SoundManager::playSound(isBlocked ? Sounds::FootballBlock : Sounds::FootballGoalpost);
        // A ball landed at scale 0.2 grows to 0.6, three times its height, so a centre at -3
        // heights puts it wholly above the stage before it is recycled.
        tween(ball, DEFLECTION)
            .scale(DEFLECTED_SCALE)
            .moveTo({_stageWidth * Random::shared().unit(), -3 * ball->height()})
            .then({ball.get(), [this, ball = ball.get()] { recycleBall(refTo(ball)); }});
        return;
    }
    const double landing = ball->y();
    tween(ball, HOP_UP)
        .y(landing - layoutScale(HOP))
        .then({ball.get(),
               [ball = ball.get(), landing] { tween(ball, HOP_DOWN).y(landing).ease(Ease::BounceOut); }});
    tween(ball, FADE).alpha(0).then({ball.get(), [this, ball = ball.get()] { recycleBall(refTo(ball)); }});
    // Puts the ball, which was added after the keeper, behind him.
    swapPlaces(ball, _keeper);
    // A wide ball hops and fades in the same way but does not count.
    if (!isWide(aimX))
        scoreGoal();
}

void PenaltyKickGame::scoreGoal() {
    ++_roundGoalCount;
    ++_totalGoalCount;
    _progressBar->setVernierValue(_totalGoalCount);
    _velocityFactor = _velocityFactor < TOP_FACTOR ? _velocityFactor + FACTOR_PER_GOAL : TOP_FACTOR;
    _roundGoals->setInteger(_roundGoalCount);
    _totalGoals->setInteger(_totalGoalCount);
    invalidate(Invalid::Layout);
}

void PenaltyKickGame::recycleBall(const Ref<Image>& ball) {
    std::erase(_ballsInFlight, ball);
    ball->removeFromParent();
    _balls.recycle(ball);
}

// The keeper walks from post to post, faster with every goal of the round.

void PenaltyKickGame::stepKeeper() {
    const std::int32_t step = std::int32_t(_velocityFactor);
    _movingVelocity = _movingDirection == RIGHT ? step : -step;
    double x = _keeper->x() + _movingVelocity;
    const double reach = layoutScale(KEEPER_REACH);
    // The keeper may overlap each post by 40 design pixels: if the left post ends at 150, his left
    // edge turns back at 110.
    const double leftLimit = LEFT_GOALPOST_RECTANGLE.right() - reach;
    const double rightLimit = RIGHT_GOALPOST_RECTANGLE.x() - _keeper->width() + reach;
    if (x < leftLimit) {
        x = leftLimit;
        _movingDirection = RIGHT;
    } else if (x > rightLimit) {
        x = rightLimit;
        _movingDirection = LEFT;
    }
    _keeper->setX(x);
    GOAL_KEEPER_RECTANGLE.moveLeft(x - layoutScale(KEEPER_MARGIN));
}

} // namespace cardora
