#include "features/tabletop/animation/SmallWinAnimation.h"
#include "features/tabletop/seats/view/SeatTimer.h"
#include "framework/RuntimeInfo.h"
#include "framework/task/TaskExecutor.h"
#include "tests/support/TableJourney.h"

#include <map>

namespace cardora {

namespace {

constexpr int OWN = 0;
/// A stopped frame fades out in half a second; a frame still there later was left behind.
constexpr Duration FADE_ALLOWANCE = 600ms;

/// Watches every frame of the table: one seat at most runs its turn frame, a stopped frame is gone once it
/// has faded, and no winner's frame is left up while the next turn runs.
class TurnFrames : public TableJourney {
protected:
    void watchFrames() { TaskExecutor::instance().addEnterframeCallback({this, &TurnFrames::checkFrame}); }

    void checkFrame() {
        const int fadeFrames = int(Seconds(FADE_ALLOWANCE).count() * runtimeInfo().frameRate());
        std::map<const SeatTimer*, int> stillFading;
        int running = 0;
        for (const auto& object : findAll(ofType<SeatTimer>())) {
            const auto timer = refCast<SeatTimer>(object);
            if (timer->isRunning()) {
                ++running;
                continue;
            }
            const int frames = _fading.contains(timer.get()) ? _fading[timer.get()] + 1 : 1;
            stillFading[timer.get()] = frames;
            if (frames > fadeFrames)
                ++_leftBehind;
        }
        _fadesSeen +=
            int(std::ranges::count_if(stillFading, [](const auto& entry) { return entry.second == 1; }));
        _fading = std::move(stillFading);
        _mostRunning = std::max(_mostRunning, running);
        if (running > 0 && sees(ofType<SmallWinAnimation>()))
            ++_winFramesDuringTurns;
    }

    [[nodiscard]] UserSeat* runningSeat() const {
        for (const auto& object : findAll(ofType<SeatTimer>()))
            if (refCast<SeatTimer>(object)->isRunning())
                return dynamic_cast<UserSeat*>(object->parent());
        return nullptr;
    }

    void expectOneFrameAtMost(const char* after) const {
        EXPECT_LE(_mostRunning, 1) << after;
        EXPECT_EQ(_leftBehind, 0) << after;
        EXPECT_EQ(_winFramesDuringTurns, 0) << after;
    }

    std::map<const SeatTimer*, int> _fading;
    int _mostRunning = 0;
    int _fadesSeen = 0;
    int _leftBehind = 0;
    int _winFramesDuringTurns = 0;
};

} // namespace

TEST_F(TurnFrames, OneSeatAtMostShowsItsTurnAcrossQuickTurnsTimeoutsAReconnectAndALeaver) {
    sitAt({.rules = {.seats = 5, .turnTime = 4s, .pause = 1s},
           .opponents = {{.seat = 2},
                         {.seat = 4, .moves = {Move::stall(), Move::stall()}},
                         {.seat = 6, .moves = {Move::raiseTo(400'000), Move::allIn()}}}});
    watchFrames();

    // A turn that passes at once leaves its frame fading for half a second beside the next one.
    waitUntil([this] { return count(ofType<SeatTimer>()) >= 2; }, "a turn passing at once", 60s);
    shot("table/turn-frame-fading");
    callDown();
    expectOneFrameAtMost("turns passing quickly, a raise and a fold on timeout");

    act(Move::call());
    loseTheTableLinkAndRetry();
    waitForTable();
    advance(1s);
    expectOneFrameAtMost("the snapshot after a reconnect");
    callDown();
    expectOneFrameAtMost("the hand after a reconnect");

    waitUntil([this] { return runningSeat() && runningSeat()->seatId() != OWN; }, "an opponent's turn", 60s);
    const int leaver = runningSeat()->seatId();
    table().stand(*table().seat(leaver));
    advance(100ms);
    EXPECT_FALSE(runningSeat() && runningSeat()->seatId() == leaver) << "the leaver's turn frame goes";
    callDown();
    advance(2s);
    expectOneFrameAtMost("a player leaving during the turn");
    EXPECT_GT(_fadesSeen, 10) << "the watch saw the turns end";
    shot("table/turn-frames");
}

} // namespace cardora
