/*
 * Brings the penalty screen up, lays it out and takes it down again. `show` loads the pictures if
 * they are not there yet and passes to `open`, which hands the game to the pop-up manager, slides
 * it up and asks the server for the counts. `initialize` makes the buttons that `open` listens to,
 * so it has to have run by the time `addPopUp` returns. `draw` places what depends on a measured
 * size, and `onRemovedFromStage` undoes what was started outside the object, such as the frame
 * callback.
 */
#include "features/penalty/PenaltyKickGame.h"

#include "features/penalty/popups/PenaltyKickPopUp.h"
#include "features/penalty/popups/PenaltyKickRankingPopUp.h"
#include "features/penalty/widgets/CountDownEffect.h"
#include "features/penalty/widgets/DotsNumber.h"
#include "features/penalty/widgets/GoalProgressBar.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/task/TaskExecutor.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/motion/MovieClip.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PopUpManager.h"
#include "ui/Skins.h"
#include "ui/buttons/DynamicHitAreaButton.h"
#include "ui/popups/ClearOverlay.h"
#include "util/TextFormatManager.h"

#include <cmath>

// Loading the game's pictures, building the pitch and its furniture, opening and closing, and the two pop-ups
// that its buttons open.

namespace cardora {

namespace {

constexpr auto FOLDER = "act/football";
constexpr auto PITCH_TEXTURE = "repeat_texture/football-field-repeat-texture.png";
// Stands for the whole set: if this one texture is found, `show` takes the folder and the pitch as
// loaded too.
constexpr auto LOADED_PICTURE = "football-ball";

constexpr int IDLE_BALLS = 10;
constexpr auto SLIDE = 0.5s;
constexpr auto CLOCK_TICK = 1000ms;

// The keeper and the posts, in design pixels.
constexpr double KEEPER_FPS = 3;
constexpr double KEEPER_TOP = 500;
constexpr QSizeF POST_SIZE{50, 232};
// A post's rectangle is 50 wide, 16 outside the goal's edge and 34 inside it. The left one
// therefore starts 16 before the goal's left edge and the right one 34 before its right edge.
constexpr double LEFT_POST_OUTSIDE = 16;
constexpr double RIGHT_POST_INSIDE = 34;

// The furniture.
constexpr double EDGE = 16;
constexpr double BUTTON_GAP = 12;
constexpr double MIN_TOUCH_HEIGHT = 92;
constexpr double PRESSED_ALPHA = 0.5;
constexpr QPointF GLOW_PIVOT{14, 14};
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

// Fills the pool. With the pivot at the centre a ball's position is its middle, which the flight,
// the landing tests and the shrinking count on.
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

} // namespace

PenaltyKickGame::PenaltyKickGame()
    : _stageWidth(stageWidth()), _stageHeight(stageHeight()),
      _widthScale(stageWidth() / layoutScale(PENALTY_DESIGN_WIDTH)), _balls(&makeBall, IDLE_BALLS),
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
                            // Progress stays below 1 until the queue is done. Without user data by
                            // then, as after a logout, the game stays unopened.
                            if (progress == 1 && userData())
                                self->open();
                        }});
}

void PenaltyKickGame::open() {
    // Set before the game goes on the stage, as `onRemovedFromStage` does nothing without it.
    _isShown = true;
    popUpManager().addPopUp(refTo(this), {.modal = true, .centered = false, .overlay = &clearOverlay});
    tween(this, SLIDE).y(0);
    _playButton->triggered.add({this, &PenaltyKickGame::onPlay});
    _returnButton->triggered.add({this, &PenaltyKickGame::hide});
    _ruleButton->triggered.add({this, &PenaltyKickGame::openRules});
    _rankingButton->triggered.add({this, &PenaltyKickGame::openRanking});
    requestInfo();
}

// Also the return button's listener. The game leaves the stage only when the slide has ended, so a
// running round goes on until then, and the clean-up follows from the removal.
void PenaltyKickGame::hide() {
    if (!isOnStage())
        return;
    // An opening slide still under way would pull `y` the other way.
    killTweensOf(this);
    tween(this, SLIDE).y(_stageHeight).then({this, [this] { popUpManager().removePopUp(refTo(this)); }});
}

// Undoes `open` and ends what could still call into the game. A ball in the air loses its tween
// here, so it is not judged and adds no goal. The last step reports the round only if the clock is
// at 0 or above: at -1 `onClockTick` has sent the goals already, while closing with 4 seconds left
// sends those scored so far.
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

    // Has to come before `addButtons` to lie behind the ranking button.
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
    // The keeper starts left of the centre, with his right edge at the middle: on a stage 640 wide
    // a keeper of 100 stands at floor(440 / 2) = 220 and reaches to 320.
    _keeper->setPosition(std::floor((W - 2 * k) / 2), H - layoutScale(KEEPER_TOP));
    const QRectF keeper = _keeper->bounds();
    // Only the sides are widened. `stepKeeper` later moves this rectangle without resizing it, so
    // its width, top and height are settled here.
    GOAL_KEEPER_RECTANGLE = keeper.adjusted(-layoutScale(KEEPER_MARGIN), 0, layoutScale(KEEPER_MARGIN), 0);
    taskExecutor().addEnterframeCallback({this, &PenaltyKickGame::stepKeeper});

    _currentBall = _balls.retrive();
    // The pivot is the middle, so half of the ball shows above the edge until a round starts.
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
    // The order matters: `draw` takes 0 as the round's goals, 1 as the clock and 2 as the total.
    constexpr const char* LABELS[] = {"ACTIVITY.ACT_PENALTY_KICK_ROUND_GOAL",
                                      "ACTIVITY.ACT_PENALTY_KICK_COUNT_DOWN",
                                      "ACTIVITY.ACT_PENALTY_KICK_TOTAL_GOAL"};
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        _labels[i] = add<Label>(Localization::getText(LABELS[i]), textStyles().penaltyKickTextLabelFmt);
        _labels[i]->setTouchable(false);
    }
}

// Code that changes a number invalidates the layout to get here, since 9 turning into 10 widens
// it. Buttons and labels are validated before they are measured, or their size could be stale.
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
    // Stacks upwards from the bottom edge: the clock, its label, then the round's goals and
    // theirs. At scale 1 on a stage 960 high, digits 30 high go to 940 - 30 = 910, a label 20 high
    // to 910 - 4 - 20 = 886, and the next pair starts from 872.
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

// Where the panel's top must be for the play button to end 8 design pixels above the stage's
// bottom. With a button at 68 and 68 high on a stage of 960 that is 960 - 136 - 8 = 816.
double PenaltyKickGame::panelRestY() const {
    return _stageHeight - (_playButton->y() + _playButton->height()) - layoutScale(PANEL_BOTTOM);
}

// Exchanges the drawing order of two siblings and leaves their positions alone; without a shared
// parent nothing happens. Both indices are read first, since moving one child can shift the other.
void PenaltyKickGame::swapPlaces(const Ref<DisplayObject>& a, const Ref<DisplayObject>& b) {
    Sprite* parent = a->parent();
    if (!parent || parent != b->parent())
        return;
    const int first = parent->childIndex(*a);
    const int second = parent->childIndex(*b);
    parent->addChildAt(a, second);
    parent->addChildAt(b, first);
}

// Rules and rankings

void PenaltyKickGame::openRules() {
    // Built at the first click and shown again afterwards for as long as this game lives.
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
