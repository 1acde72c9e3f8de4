/*
 * Checks how the executor spreads delayed calls, tasks, named commands and per-frame callbacks
 * over frames. Each test queues its work, runs a set number of frames and compares the marks that
 * the shared callback has collected, so both the order and the frame of a call are pinned down.
 * Time moves through the test clock, which lets a task use up its share of a frame without any
 * real waiting.
 */
#include "framework/task/TaskExecutor.h"

#include "framework/task/ITask.h"
#include "platform/core/Clock.h"
#include "platform/core/Faults.h"
#include "platform/core/FrameLoop.h"
#include "tests/support/SteppedTest.h"

namespace cardora {
namespace {

class TaskExecutorTest : public SteppedTest {
public:
    TaskExecutor executor;
    std::vector<int> calls;
    const Callback<int> note{this, [this](int mark) { calls.push_back(mark); }};
};

struct SlowTask : ITask {
    int stepsLeft = 5;

    void execute() override {
        --stepsLeft;
        Clock::step(3ms);
    }
    [[nodiscard]] bool isFinished() const override { return stepsLeft == 0; }
};

TEST_F(TaskExecutorTest, MergesCallsOfOneFunctionThatFallDueTogether) {
    executor.callLater(note, 2, 1);
    executor.callLater(note, 2, 2);
    executor.callLater(note, 4, 3);
    frames(1);
    EXPECT_TRUE(calls.empty());
    frames(1);
    // Both calls fell due in the second frame, and the function ran once, with the argument given
    // first; mark 2 never appears.
    EXPECT_EQ(calls, std::vector{1});

    // The last waiting call takes its runner out of the live list, which costs the queue that frame.
    frames(2);
    EXPECT_EQ(calls, std::vector{1});
    frames(1);
    EXPECT_EQ(calls, (std::vector{1, 3}));
}

TEST_F(TaskExecutorTest, KeepsTheFramesGoingOnlyWhileItHasWork) {
    const FrameLoop& loop = FrameLoop::instance();
    EXPECT_GT(loop.restingTime(), 0s);
    executor.callLater(note, 2, 1);
    // Waiting work allows no rest, or the frames that the delay is counted in would not come.
    EXPECT_EQ(loop.restingTime(), 0s);
    frames(3);
    EXPECT_EQ(calls, std::vector{1});
    EXPECT_GT(loop.restingTime(), 0s);

    // Kept under a name because the same callback is needed again to remove it.
    const Callback<> everyFrame{this, [this] { note(2); }};
    executor.addEnterframeCallback(everyFrame);
    frames(2);
    EXPECT_EQ(loop.restingTime(), 0s);
    executor.removeEnterframeCallback(everyFrame);
    frames(1);
    EXPECT_EQ(calls, (std::vector{1, 2, 2}));
    EXPECT_GT(loop.restingTime(), 0s);
}

TEST_F(TaskExecutorTest, WorksInOrderForHalfAFrameAtATime) {
    const auto task = make<SlowTask>();
    executor.addTask(task);
    executor.addSimpleCommand("after", note, true, 1);
    frames(1);
    // Three steps of 3 ms fill the half frame: after 6 ms there was still time to begin another,
    // after 9 ms there was not. The next frame does the last two steps and has time left for the
    // command behind them.
    EXPECT_EQ(task->stepsLeft, 2);
    EXPECT_TRUE(calls.empty());
    frames(1);
    EXPECT_EQ(calls, std::vector{1});
}

// A task whose step waits for work beside the main thread gives the rest of the frame back, instead of being
// asked again and again until its half frame is up, and the tasks behind it keep their turn.
TEST_F(TaskExecutorTest, AWaitingTaskIsAskedAgainInTheNextFrame) {
    struct WaitingTask : ITask {
        int framesToWait = 2;
        int steps = 0;

        void execute() override { ++steps; }
        // Equality makes a surplus step visible: at two steps the task would not count as finished
        // and would hold up the command behind it.
        [[nodiscard]] bool isFinished() const override { return steps == 1; }
        [[nodiscard]] bool isWaiting() const override { return framesToWait > 0; }
    };
    const auto task = make<WaitingTask>();
    executor.addTask(task);
    executor.addSimpleCommand("after", note, true, 1);
    // The test itself lowers the count after each frame, so two frames pass without a step; the
    // third does the step and also runs the command.
    for (; task->framesToWait > 0; --task->framesToWait) {
        frames(1);
        EXPECT_EQ(task->steps, 0);
    }
    EXPECT_TRUE(calls.empty());
    frames(1);
    EXPECT_EQ(task->steps, 1);
    EXPECT_EQ(calls, std::vector{1});
}

TEST_F(TaskExecutorTest, GoesOnPastFailedRemovedAndOrphanedCommands) {
    Faults::setHandler([](const QString&) {});
    auto owner = make<Owner>();
    executor.addSimpleCommand("fails", [] { throw std::runtime_error("fault"); });
    executor.addSimpleCommand("orphan", {owner.get(), [this] { note(0); }});
    executor.addSimpleCommand("twin", note, false, 1);
    executor.addSimpleCommand("twin", note, false, 2);
    executor.removeSimpleCommandByName("twin");
    // The owner goes while its command is still queued, so that command must pass without a call
    // and mark 0 stays out.
    owner.reset();
    frames(1);
    // Removing by name took the first twin and left the second.
    EXPECT_EQ(calls, std::vector{2});
}

} // namespace
} // namespace cardora
