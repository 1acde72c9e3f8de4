#include "features/penalty/PenaltyKickGame.h"

#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "features/penalty/popups/PenaltyKickPopUp.h"
#include "features/penalty/popups/PenaltyKickRankingPopUp.h"
#include "features/penalty/widgets/CountDownEffect.h"
#include "features/penalty/widgets/DotsNumber.h"
#include "features/penalty/widgets/GoalProgressBar.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "framework/task/TaskExecutor.h"
#include "platform/core/Random.h"
#include "platform/core/Value.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/motion/MovieClip.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "util/TextFormatManager.h"
#include "util/Utils.h"
#include "util/sound/SoundManager.h"
#include "util/sound/Sounds.h"

#include <cmath>

namespace cardora {

namespace {

using namespace UIEventNames;

constexpr auto FOLDER = "act/football";
constexpr auto PITCH_TEXTURE = "repeat_texture/football-field-repeat-texture.png";
constexpr auto LOADED_PICTURE = "football-ball";

constexpr double DESIGN_WIDTH = 960;
constexpr int ROUND_SECONDS = 10;
constexpr int RETRIES = 5;
constexpr double START_FACTOR = 3;
constexpr double FACTOR_PER_GOAL = 0.4;
constexpr double TOP_FACTOR = 8;
constexpr int INFO_OK = 0;
constexpr int REPORT_OK = 1;
constexpr std::size_t IDLE_BALLS = 10;

constexpr auto SLIDE = 0.5s;
constexpr auto PANEL_SLIDE = 0.4s;
constexpr auto BALL_RISE = 0.4s;
constexpr auto NEW_BALL_RISE = 0.2s;
constexpr auto CLOCK_TICK = 1000ms;
constexpr auto END_STEP = 2s;
constexpr double READY_SCALE = 0.9;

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

// The keeper and the posts.
constexpr double KEEPER_FPS = 3;
constexpr double KEEPER_TOP = 500;
constexpr double KEEPER_MARGIN = 12;
constexpr QSizeF POST_SIZE{50, 232};
constexpr double LEFT_POST_OUTSIDE = 16;
constexpr double RIGHT_POST_INSIDE = 34;
constexpr double KEEPER_REACH = 40;

// The furniture.
constexpr double EDGE = 16;
constexpr double BUTTON_GAP = 12;
constexpr double MIN_TOUCH_HEIGHT = 92;
constexpr double PRESSED_ALPHA = 0.5;
constexpr QPointF GLOW_PIVOT{14, 14};
constexpr double GLOW_SCALE = 2;
constexpr double GLOW_PULSE_SCALE = 3.5;
constexpr auto GLOW_PULSE = 0.5s;
constexpr int GLOW_PULSE_RUNS = 6;
constexpr double BAR_RIGHT = 40;
constexpr double BAR_TOP = 104;
constexpr double PANEL_WIDTH = 292;
constexpr QSizeF PLAY_SIZE{292, 68};
constexpr double PLAY_OVERLAP = 2;
constexpr double ICON_SHIFT = 8;
constexpr QRectF CHANCE_BADGE{202, 36, 36, 36};
constexpr double CHANCE_FONT = 24;
constexpr QRgb CHANCE_COLOUR = 0x97C085;
constexpr double PANEL_BOTTOM = 8;
constexpr Color ROUND_TINT = 0x00FF00;
constexpr Color CLOCK_TINT = 0xFF9933;
constexpr double COUNTER_SIDE = 36;
constexpr double COUNTER_BOTTOM = 20;
constexpr double LABEL_GAP = 4;
constexpr double COUNTER_GAP = 14;

// The arrow hint over the ball.
constexpr double ARROW_FIRST = 16;
constexpr double ARROW_MIDDLE = 4;
constexpr double ARROW_RISE = 16;
constexpr auto ARROW_BEAT = 1s;

Ref<DisplayObject> clearOverlay() {
    const auto overlay = make<Quad>(1, 1);
    overlay->setAlpha(0);
    return overlay;
}

Ref<Image> makeBall() {
    const auto ball = make<Image>(LOADED_PICTURE);
    ball->centerPivot();
    ball->setTouchable(false);
    return ball;
}

Ref<DynamicHitAreaButton> makePictureButton(const QString& picture) {
    const auto down = make<Image>(picture);
    down->setAlpha(PRESSED_ALPHA);
    return make<DynamicHitAreaButton>(Skin(picture), Skin(down));
}

/// Three whole numbers, or nothing.
std::optional<std::array<int, GoalProgressBar::MILESTONES>> threeNumbers(const Value& list) {
    if (!list.isArray() || list.size() != GoalProgressBar::MILESTONES)
        return std::nullopt;
    std::array<int, GoalProgressBar::MILESTONES> numbers{};
    for (int i = 0; i < GoalProgressBar::MILESTONES; ++i) {
        const auto number = list.items()[i].number();
        if (!number)
            return std::nullopt;
        numbers[i] = int(*number);
    }
    return numbers;
}

void swapPlaces(const Ref<DisplayObject>& a, const Ref<DisplayObject>& b) {
    Sprite* parent = a->parent();
    if (!parent || parent != b->parent())
        return;
    const int first = parent->childIndex(*a);
    const int second = parent->childIndex(*b);
    parent->addChildAt(a, second);
    parent->addChildAt(b, first);
}

} // namespace

PenaltyKickGame::PenaltyKickGame()
    : _stageWidth(stageWidth()), _stageHeight(stageHeight()),
      _widthScale(stageWidth() / layoutScale(DESIGN_WIDTH)), _balls(&makeBall, IDLE_BALLS),
      _clockTimer(CLOCK_TICK) {
    _clockTimer.ticked.add({this, &PenaltyKickGame::onClockTick});
    removedFromStage.add({this, &PenaltyKickGame::onRemovedFromStage});
    touched.add({this, &PenaltyKickGame::onTouch});
}

PenaltyKickGame::~PenaltyKickGame() = default;

// Opening and closing

void PenaltyKickGame::show() {
    if (assets().findTexture(LOADED_PICTURE))
        return open();
    assets().enqueue(FOLDER);
    assets().enqueue(PITCH_TEXTURE);
    // Nothing else holds a game that is still loading.
    assets().loadQueue({this, [self = refTo(this)](double progress) {
                            if (progress == 1 && userData())
                                self->open();
                        }});
}

void PenaltyKickGame::open() {
    _isShown = true;
    popUpManager().addPopUp(refTo(this), {.modal = true, .centered = false, .overlay = &clearOverlay});
    tween(this, SLIDE).y(0);
    _playButton->triggered.add({this, &PenaltyKickGame::onPlay});
    _returnButton->triggered.add({this, &PenaltyKickGame::hide});
    _ruleButton->triggered.add({this, &PenaltyKickGame::openRules});
    _rankingButton->triggered.add({this, &PenaltyKickGame::openRanking});
    requestInfo();
}

void PenaltyKickGame::hide() {
    killTweensOf(this);
    tween(this, SLIDE).y(_stageHeight).then({this, [this] { popUpManager().removePopUp(refTo(this)); }});
}

void PenaltyKickGame::onRemovedFromStage() {
    if (!_isShown)
        return;
    _isShown = false;
    _acceptsKicks = false;
    _playButton->triggered.remove({this, &PenaltyKickGame::onPlay});
    _returnButton->triggered.remove({this, &PenaltyKickGame::hide});
    _ruleButton->triggered.remove({this, &PenaltyKickGame::openRules});
    _rankingButton->triggered.remove({this, &PenaltyKickGame::openRanking});
    taskExecutor().removeEnterframeCallback({this, &PenaltyKickGame::stepKeeper});
    _clockTimer.stop();
    if (_countDown)
        _countDown->stop();
    _endStep.cancel();
    killTweensOf(this);
    for (const auto& ball : _ballsInFlight)
        killTweensOf(ball);
    // After a logout the report would go without the player's keys.
    if (_countDownTime >= 0 && userData())
        report(_roundGoalCount);
}

// Building

void PenaltyKickGame::initialize() {
    const double W = _stageWidth;
    const double H = _stageHeight;
    setSize(W, H);
    _goal = goalPlace();
    _goalWidth = _goal.width;
    addChild(composePitch(_goal));

    LEFT_GOALPOST_RECTANGLE = {_goal.left - layoutScale(LEFT_POST_OUTSIDE), _goal.top,
                               layoutScale(POST_SIZE.width()), layoutScale(POST_SIZE.height())};
    RIGHT_GOALPOST_RECTANGLE = {_goal.left + _goal.width - layoutScale(RIGHT_POST_INSIDE), _goal.top,
                                layoutScale(POST_SIZE.width()), layoutScale(POST_SIZE.height())};

    _glowBall = add<Image>("football-progress-white-ball");
    _glowBall->setPivot(layoutScale(GLOW_PIVOT));
    _glowBall->setScale(GLOW_SCALE);
    _glowBall->setTouchable(false);
    addButtons();
    _progressBar = add<GoalProgressBar>();

    _keeper = add<MovieClip>("football-goalkeeper-moving-", KEEPER_FPS);
    _keeper->setTouchable(false);
    _keeper->play();
    const double k = _keeper->width();
    _keeper->setPosition(std::floor((W - 2 * k) / 2), H - layoutScale(KEEPER_TOP));
    const QRectF keeper = _keeper->bounds();
    GOAL_KEEPER_RECTANGLE = keeper.adjusted(-layoutScale(KEEPER_MARGIN), 0, layoutScale(KEEPER_MARGIN), 0);
    taskExecutor().addEnterframeCallback({this, &PenaltyKickGame::stepKeeper});

    _currentBall = _balls.retrive();
    _currentBall->setPosition(W / 2, H);
    addChild(_currentBall);

    addPlayPanel();
    addCounters();
    _playPanel->setPosition((W - layoutScale(PANEL_WIDTH)) / 2, panelRestY());
    setY(H);
}

void PenaltyKickGame::addButtons() {
    _returnButton = makePictureButton("football-return-icon");
    _ruleButton = makePictureButton("football-rule-icon");
    _rankingButton = makePictureButton("football-ranking-icon");
    for (const auto& button : {_returnButton, _ruleButton})
        button->setMinTouchSize({0, layoutScale(MIN_TOUCH_HEIGHT)});
    _returnButton->setName("return");
    _ruleButton->setName("rules");
    _rankingButton->setName("ranking");
    for (const auto& button : {_returnButton, _ruleButton, _rankingButton})
        addChild(button);
}

void PenaltyKickGame::addPlayPanel() {
    _playPanel = add<Sprite>();
    const double width = layoutScale(PANEL_WIDTH);
    const auto chance = _playPanel->add<Image>("football-remain-chance-bg");
    chance->setX((width - chance->width()) / 2);

    _playButton = _playPanel->add<Button>(Skins::orangeUpScale9Textures, Skins::orangeDownScale9Textures);
    _playButton->setName("play");
    _playButton->setSize(layoutScale(PLAY_SIZE));
    _playButton->setIcon("football-go-btn-icon");
    _playButton->setIconOffset({-layoutScale(ICON_SHIFT), 0});
    _playButton->setLabel(Localization::getText("ACTIVITY.ACT_PENALTY_KICK_PLAY_NOW"),
                          textStyles().taskIconFmt);
    _playButton->setY(chance->height() - layoutScale(PLAY_OVERLAP));

    _chanceCount = _playPanel->add<Label>(
        "0", TextFormat::bitmap("NUMBER_FONT", layoutScale(CHANCE_FONT), CHANCE_COLOUR, TextAlign::Center));
    _chanceCount->setName("chances");
    _chanceCount->setTouchable(false);
}

void PenaltyKickGame::addCounters() {
    _roundGoals = add<DotsNumber>(0, ROUND_TINT);
    _totalGoals = add<DotsNumber>(0);
    _clock = add<DotsNumber>(ROUND_SECONDS, CLOCK_TINT);
    constexpr const char* LABELS[] = {"ACTIVITY.ACT_PENALTY_KICK_ROUND_GOAL",
                                      "ACTIVITY.ACT_PENALTY_KICK_COUNT_DOWN",
                                      "ACTIVITY.ACT_PENALTY_KICK_TOTAL_GOAL"};
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        _labels[i] = add<Label>(Localization::getText(LABELS[i]), textStyles().penaltyKickTextLabelFmt);
        _labels[i]->setTouchable(false);
    }
}

void PenaltyKickGame::draw() {
    const double W = _stageWidth;
    const double H = _stageHeight;
    const double edge = layoutScale(EDGE);
    _returnButton->validate();
    _returnButton->setPosition(edge, edge);
    _ruleButton->setPosition(_returnButton->x() + _returnButton->width() + layoutScale(BUTTON_GAP), edge);
    _rankingButton->validate();
    _rankingButton->setPosition(W - edge - _rankingButton->width(), edge);
    _glowBall->setPosition(_rankingButton->x() + _rankingButton->width() / 2,
                           _rankingButton->y() + _rankingButton->height() / 2);
    _progressBar->validate();
    _progressBar->setPosition(W - layoutScale(BAR_RIGHT) - _progressBar->width(), layoutScale(BAR_TOP));

    const double side = layoutScale(COUNTER_SIDE);
    const double gap = layoutScale(LABEL_GAP);
    double bottom = H - layoutScale(COUNTER_BOTTOM);
    for (const auto& [label, digits] : {std::pair{_labels[1], _clock}, std::pair{_labels[0], _roundGoals}}) {
        digits->setPosition(side, bottom - digits->height());
        label->validate();
        label->setPosition(side, digits->y() - gap - label->height());
        bottom = label->y() - layoutScale(COUNTER_GAP);
    }
    _totalGoals->setPosition(W - side - _totalGoals->width(),
                             H - layoutScale(COUNTER_BOTTOM) - _totalGoals->height());
    _labels[2]->validate();
    _labels[2]->setPosition(W - side - _labels[2]->width(), _totalGoals->y() - gap - _labels[2]->height());
    _chanceCount->validate();
    _chanceCount->setPosition(layoutScale(CHANCE_BADGE.center()) -
                              QPointF(_chanceCount->width() / 2, _chanceCount->height() / 2));
}

double PenaltyKickGame::panelRestY() const {
    return _stageHeight - (_playButton->y() + _playButton->height()) - layoutScale(PANEL_BOTTOM);
}

QPointF PenaltyKickGame::currentBallCentre() const {
    return _currentBall->position();
}

// The player's counts

void PenaltyKickGame::requestInfo() {
    --_getInfoRetry;
    const auto self = refTo(this);
    const Callback<> failed{this, [self] { self->onInfoFailure(); }};
    httpService().POST({{"mod", "mobileCup"}, {"act", "info"}},
                       {this, [self](const QString& text) { self->onInfo(text); }}, failed, failed);
}

void PenaltyKickGame::onInfo(const QString& text) {
    const Value reply = Value::parse(text);
    if (!reply.isObject() || !reply["ret"].number() || reply["ret"].toInt(-1) != INFO_OK)
        return onInfoFailure();
    _chances = reply["left"].toInt(0);
    _chanceCount->setText(reply["left"].toString());
    if (const auto targets = threeNumbers(reply["tar"]))
        _progressBar->setTarget(*targets);
    if (const auto states = threeNumbers(reply["step"]))
        _progressBar->setResult(*states);
    _totalGoalCount = reply["total"].toInt(0);
    _progressBar->setVernierValue(_totalGoalCount);
    _totalGoals->setInteger(_totalGoalCount);
    invalidate(Invalid::Layout);
}

void PenaltyKickGame::onInfoFailure() {
    if (_getInfoRetry > 0)
        return requestInfo();
    Utils::badNetworkHandler();
}

// A round

void PenaltyKickGame::onPlay() {
    if (_chances <= 0)
        return Utils::showTopTipById("ACTIVITY.ACT_PENALTY_KICK_CAN_NOT_PLAY");
    --_chances;
    _chanceCount->setText(QString::number(_chances));
    invalidate(Invalid::Layout);
    tween(_playPanel, PANEL_SLIDE).y(_stageHeight);
    _playButton->setEnabled(false);
    const double ballTop = _currentBall->y() - _currentBall->height() / 2;
    const double b = _currentBall->height() / _currentBall->scaleY();
    tween(_currentBall, BALL_RISE).scale(READY_SCALE).y(_stageHeight - b / 2);

    if (!_countDown)
        _countDown = make<CountDownEffect>(*this, Callback<>{this, &PenaltyKickGame::onGo});
    _countDown->startCountDown();
    showArrowHint(ballTop);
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
    holder->setScaleY(-1);
    _arrow =
        holder->add<ThreeSliceImage>("tutoria_operation_tip_arrow", ARROW_FIRST, ARROW_MIDDLE, Qt::Vertical);
    const double height = _arrow->height();
    _arrow->setX(-_arrow->width() / 2);
    holder->setPosition(_stageWidth / 2, ballTop - layoutScale(ARROW_RISE));
    tween(_arrow, ARROW_BEAT)
        .height(2 * height)
        .repeat(2)
        .yoyo()
        .ease(Ease::Linear)
        .then({holder.get(), [holder = holder.get()] { holder->removeFromParent(); }});
}

void PenaltyKickGame::onGo() {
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
    if (childIndex(*_playPanel) < childIndex(*_currentBall))
        swapPlaces(_playPanel, _currentBall);
    tween(_currentBall, BALL_RISE).scale(1).y(_stageHeight);
}

void PenaltyKickGame::report(int goals) {
    --_reportGoalRetry;
    const auto self = refTo(this);
    httpService().POST({{"mod", "mobileCup"}, {"act", "report"}, {"num", QString::number(goals)}},
                       {this, [self, goals](const QString& text) { self->onReport(text, goals); }}, {},
                       {this, [self, goals] { self->onReport({}, goals); }});
}

void PenaltyKickGame::onReport(const QString& text, int goals) {
    if (text.isEmpty()) {
        // A repeat tells what the lost report told, not what a later round has made of the count.
        if (_reportGoalRetry > 0)
            report(goals);
        return;
    }
    const Value reply = Value::parse(text);
    if (!reply.isObject() || !reply["ret"].number() || reply["ret"].toInt(0) != REPORT_OK ||
        reply["text"].toString().isEmpty())
        return;
    context().dispatchEventWith(
        OPEN_DIALOG, DialogRequest{.message = Localization::getText("ACTIVITY.ACT_PENALTY_KICK_ROUND_REWARD",
                                                                    reply["text"].toString()),
                                   .confirm = Localization::getText("COMMON.CONFIRM")});
}

// Kicks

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
    if (_beginGlobalY < _stageHeight - layoutScale(SWIPE_ZONE) ||
        _beginGlobalY - _endGlobalY <= layoutScale(MIN_RISE))
        return;
    const double aimX = _stageWidth / 2 - (_endGlobalX - _beginGlobalX) / (_endGlobalY - _beginGlobalY) *
                                              layoutScale(AIM_DEPTH);
    kick(aimX);
}

void PenaltyKickGame::kick(double aimX) {
    const QRectF& keeper = GOAL_KEEPER_RECTANGLE;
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
    const double centre = _stageWidth / 2;
    const double half = _goalWidth / 2;
    const double margin = layoutScale(WIDE_MARGIN);
    const bool isWide = aimX > centre + half + margin || aimX < centre - half - margin;
    const Callback<> judged{ball.get(), [this, ball = ball.get(), aimX] { judge(refTo(ball), aimX); }};
    if (isWide) {
        tween(ball, WIDE_LANDING).scale(WIDE_SCALE).y(_stageHeight - layoutScale(WIDE_HEIGHT)).then(judged);
        return;
    }
    const double y =
        _stageHeight - layoutScale(LANDING_HEIGHT) + POST_DROP_SCREEN_PIXELS * std::abs(aimX - centre) / half;
    tween(ball, LANDING).scale(LANDING_SCALE).y(y).then(judged);
}

void PenaltyKickGame::judge(const Ref<Image>& ball, double aimX) {
    const QPointF spot = ball->position();
    const bool isBlocked = GOAL_KEEPER_RECTANGLE.contains(spot);
    if (isBlocked || LEFT_GOALPOST_RECTANGLE.contains(spot) || RIGHT_GOALPOST_RECTANGLE.contains(spot)) {
        SoundManager::playSound(isBlocked ? Sounds::FootballBlock : Sounds::FootballGoalpost);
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
    swapPlaces(ball, _keeper);
    const double centre = _stageWidth / 2;
    const double margin = _goalWidth / 2 + layoutScale(WIDE_MARGIN);
    if (aimX <= centre + margin && aimX >= centre - margin)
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

// Rules and rankings

void PenaltyKickGame::openRules() {
    if (!_rules)
        _rules = make<PenaltyKickPopUp>(Localization::getText("ACTIVITY.ACT_PENALTY_KICK_RULE_TITLE"),
                                        Localization::getText("ACTIVITY.ACT_PENALTY_KICK_RULE_CONTENT"));
    popUpManager().addPopUp(_rules);
}

void PenaltyKickGame::openRanking() {
    if (!_ranking)
        _ranking = make<PenaltyKickRankingPopUp>();
    popUpManager().addPopUp(_ranking);
}

} // namespace cardora
