/*
 * Drives timers by stepping time, so that due moments and frames are exact. Timeouts and repeating
 * timers follow the real clock, while `delayedCall` follows the animation clock, which can be
 * paused. `FrameLoop` uses the next due time of the running clocks to tell how long frames may
 * rest.
 */
#include "platform/core/Timer.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Timeout.h"
#include "tests/support/SteppedTest.h"

namespace cardora {
namespace {

using Timers = SteppedTest;

TEST_F(Timers, FireByTimeThenInTheOrderSet) {
    QString order;
    forTheRun::setTimeout(101ms, {this, [&] { order += 'b'; }});
    forTheRun::setTimeout(101ms, {this, [&] { order += 'c'; }});
    // Set last but due first. The three fall due within the one frame after 100 ms, so due time
    // decides, and the order of setting settles the tie at 101 ms.
    forTheRun::setTimeout(100.5ms, {this, [&] { order += 'a'; }});
    forTheRun::setTimeout(50ms, {this, [&] { order += 'x'; }}).cancel();
    advance(100ms);
    EXPECT_EQ(order, "");
    frames(1);
    EXPECT_EQ(order, "abc");
}

TEST_F(Timers, RepeatWithoutDriftAndComplete) {
    // At 52 frames a second a frame lasts about 19.2 ms, which does not divide 100 ms. Counting
    // anew from each late frame would fall short of 99 ticks by 9950 ms.
    FrameLoop::instance().setFrameRate(52);
    int completions = 0;
    forTheRun::Timer timer(100ms, 100);
    timer.completed.add({this, [&] { ++completions; }});
    timer.start();
    advance(9950ms);
    EXPECT_EQ(timer.currentCount(), 99);
    advance(1s);
    EXPECT_EQ(timer.currentCount(), 100);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timer.isRunning());
}

TEST_F(Timers, OnlyTheAnimationClockPauses) {
    QString fired;
    forTheRun::setTimeout(1s, {this, [&] { fired += "real "; }});
    forTheRun::delayedCall(1s, {this, [&] { fired += "animated"; }});
    FrameLoop::instance().setAnimationsPaused(true);
    advance(5s);
    EXPECT_EQ(fired, "real ");
    FrameLoop::instance().setAnimationsPaused(false);
    // None of the 5 s paused counted, so the animated call still needs its full second.
    advance(1s);
    EXPECT_EQ(fired, "real animated");
}

// While nothing listens to the frames, they may rest until the next timer of a running clock, a second at
// most.
TEST_F(Timers, TheFramesRestUntilTheNextTimer) {
    FrameLoop& loop = FrameLoop::instance();
    EXPECT_EQ(loop.restingTime(), 1s);
    forTheRun::setTimeout(300ms, {this, [] {}});
    EXPECT_NEAR(loop.restingTime() / 1ms, 300, 1e-6);
    forTheRun::delayedCall(100ms, {this, [] {}});
    EXPECT_NEAR(loop.restingTime() / 1ms, 100, 1e-6);
    // Pausing takes the 100 ms call out of the reckoning, leaving the real timeout at 300 ms.
    loop.setAnimationsPaused(true);
    EXPECT_NEAR(loop.restingTime() / 1ms, 300, 1e-6);

    const Callback<Duration> moving{this, [](Duration) {}};
    loop.animate.add(moving);
    EXPECT_EQ(loop.restingTime(), 0ms);
    loop.animate.remove(moving);
    loop.enterFrame.add(moving);
    EXPECT_EQ(loop.restingTime(), 0ms);
}

} // namespace
} // namespace cardora
