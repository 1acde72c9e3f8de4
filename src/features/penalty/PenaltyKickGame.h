#pragma once

#include "features/penalty/PenaltyPitch.h"
#include "framework/support/ObjectPool.h"
#include "framework/task/LoginTime.h"
#include "platform/core/Timeout.h"
#include "platform/widgets/PopUp.h"

#include <optional>

namespace cardora {

class Button;
class CountDownEffect;
class DotsNumber;
class GoalProgressBar;
class Image;
class Label;
class MovieClip;
class PenaltyKickPopUp;
class PenaltyKickRankingPopUp;
class ThreeSliceImage;

/// The full-screen penalty kick: each chance buys a ten-second round in which upward swipes from the bottom
/// of the screen kick balls past a walking keeper. Made anew at every opening; the server keeps the counts.
class PenaltyKickGame : public PopUp {
public:
    static constexpr int LEFT = 1;
    static constexpr int RIGHT = 2;

    /// In screen pixels, rebuilt by each new game.
    static inline QRectF GOAL_KEEPER_RECTANGLE;
    static inline QRectF LEFT_GOALPOST_RECTANGLE;
    static inline QRectF RIGHT_GOALPOST_RECTANGLE;

    PenaltyKickGame();
    ~PenaltyKickGame() override;

    void show();
    void hide();

    [[nodiscard]] int chances() const { return _chances; }
    [[nodiscard]] int roundGoalCount() const { return _roundGoalCount; }
    [[nodiscard]] int totalGoalCount() const { return _totalGoalCount; }
    [[nodiscard]] int countDownTime() const { return _countDownTime; }
    [[nodiscard]] bool acceptsKicks() const { return _acceptsKicks; }
    [[nodiscard]] int movingVelocity() const { return _movingVelocity; }
    [[nodiscard]] const GoalProgressBar& progressBar() const { return *_progressBar; }
    [[nodiscard]] const MovieClip& keeper() const { return *_keeper; }
    [[nodiscard]] double goalWidth() const { return _goalWidth; }

protected:
    void initialize() override;
    void draw() override;

private:
    /// Shared by the game's parts: the round's length, the keeper's first pace, the tries of each request,
    /// the ball's size when ready to kick, how far the keeper's hands reach beyond his picture, and the size
    /// of the glowing ball behind the ranking button at rest.
    static constexpr int ROUND_SECONDS = 10;
    static constexpr double START_FACTOR = 3;
    static constexpr int RETRIES = 5;
    static constexpr double READY_SCALE = 0.9;
    static constexpr double KEEPER_MARGIN = 12;
    static constexpr double GLOW_SCALE = 2;

    static void swapPlaces(const Ref<DisplayObject>& a, const Ref<DisplayObject>& b);

    void open();
    void addButtons();
    void addPlayPanel();
    void addCounters();
    [[nodiscard]] double panelRestY() const;
    void onAddedToStage();
    void onRemovedFromStage();

    void requestInfo();
    void onInfo(const QString& text);
    void onInfoFailure();

    void onPlay();
    void showArrowHint(double ballTop);
    void onGo();
    void onClockTick();
    void endRound();
    void report(int goals);
    void onReport(const QString& text, int goals);

    void onTouch(const Touch& touch);
    void kick(double aimX);
    void land(const Ref<Image>& ball, double aimX);
    /// Wide of the goal by more than a margin.
    [[nodiscard]] bool isWide(double aimX) const;
    void judge(const Ref<Image>& ball, double aimX);
    void scoreGoal();
    void raiseNewBall();
    void recycleBall(const Ref<Image>& ball);
    void stepKeeper();

    void openRules();
    void openRanking();

    double _stageWidth;
    double _stageHeight;
    double _widthScale;
    double _goalWidth = 0;
    GoalPlace _goal{};
    std::optional<QPointF> _begin;
    double _beginGlobalX = 0;
    double _beginGlobalY = 0;
    double _endGlobalX = 0;
    double _endGlobalY = 0;
    int _movingDirection = RIGHT;
    double _velocityFactor = START_FACTOR;
    std::int32_t _movingVelocity = std::int32_t(START_FACTOR);
    int _roundGoalCount = 0;
    int _totalGoalCount = 0;
    int _countDownTime = ROUND_SECONDS;
    int _chances = 0;
    int _getInfoRetry = RETRIES;
    int _reportGoalRetry = RETRIES;
    bool _acceptsKicks = false;
    bool _isShown = false;

    ObjectPool<Image> _balls;
    std::vector<Ref<Image>> _ballsInFlight;
    Ref<Image> _currentBall;
    Ref<MovieClip> _keeper;
    Ref<Image> _glowBall;
    Ref<Button> _returnButton;
    Ref<Button> _ruleButton;
    Ref<Button> _rankingButton;
    Ref<GoalProgressBar> _progressBar;
    Ref<Sprite> _playPanel;
    Ref<Button> _playButton;
    Ref<Label> _chanceCount;
    Ref<DotsNumber> _roundGoals;
    Ref<DotsNumber> _totalGoals;
    Ref<DotsNumber> _clock;
    std::array<Ref<Label>, 3> _labels;
    Ref<CountDownEffect> _countDown;
    Ref<ThreeSliceImage> _arrow;
    Ref<Image> _timeUp;
    Ref<PenaltyKickPopUp> _rules;
    Ref<PenaltyKickRankingPopUp> _ranking;
    Timer _clockTimer;
    Timeout _endStep;
};

} // namespace cardora
