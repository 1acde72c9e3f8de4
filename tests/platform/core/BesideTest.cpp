/*
 * Exercises work handed to other threads: `start` gives a pending answer whose `take` yields the
 * value or rethrows the failure, `sideBySide` runs numbered pieces, and `Guarded` lets pieces
 * change one value together. A fork and a frozen clock create the two awkward cases, no worker
 * threads and a finish that must not show early. The pace given to `settleAfter` outlasts the
 * answers, so the test that sets it clears it at the end.
 */
#include "platform/core/Beside.h"

#include "platform/core/Clock.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace cardora {
namespace {

TEST(Beside, AValueMadeBesideIsHandedOverOnceAndAFailureWithIt) {
    auto answer = beside::start([] { return QStringLiteral("bốn mươi hai"); });
    ASSERT_TRUE(answer.isPending());
    EXPECT_EQ(answer.take(), "bốn mươi hai");
    EXPECT_FALSE(answer.isPending());
    answer.wait(); // nothing pending: returns at once

    auto failing = beside::start([]() -> int { throw std::runtime_error("unreadable"); });
    EXPECT_THROW(failing.take(), std::runtime_error);
}

TEST(Beside, WaitingForWorkThatNoThreadStartedDoesItThere) {
    beside::start([] { return 0; }).take(); // the threads beside exist before the fork
    const pid_t child = fork();
    if (child == 0) {
        // A forked process has only this thread: waiting must not hang.
        auto value = beside::start([] { return 7; });
        // A plain int is enough: the child has no second thread, so the five pieces run on this
        // one.
        int painted = 0;
        beside::sideBySide(5, [&](int) { ++painted; });
        // `_exit` skips the exit handlers and static destructors inherited from the parent; the
        // verdict travels in the exit status.
        _exit(value.take() == 7 && painted == 5 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// However soon the thread finishes, the work is ready at its pace and not a frame before.
TEST(Beside, OnASteppedClockWorkIsReadyExactlyAtItsPace) {
    Clock::freeze(QDateTime({2025, 3, 14}, {20, 0}));
    beside::settleAfter(200ms);
    auto quick = beside::start([] { return 3; });
    auto failing = beside::start([]() -> int { throw std::runtime_error("unreadable"); });
    Clock::step(199ms);
    EXPECT_FALSE(quick.isReady() || failing.isReady());
    Clock::step(1ms);
    EXPECT_TRUE(quick.isReady() && failing.isReady());
    EXPECT_EQ(quick.take(), 3);
    EXPECT_THROW(failing.take(), std::runtime_error) << "a failure still comes with the value";
    beside::settleAfter(std::nullopt);
}

TEST(Beside, EveryPieceIsDoneOnceWhileErrandsRun) {
    std::vector<beside::Later<int>> errands;
    for (int errand = 0; errand < 6; ++errand)
        errands.push_back(beside::start([errand] {
            // The lowest bit of `step ^ errand` alternates with `step`, so half of the 200,000
            // steps add one, whichever errand it is.
            int sum = 0;
            for (int step = 0; step < 200'000; ++step)
                sum += (step ^ errand) & 1;
            return sum;
        }));
    // A piece touches its own element, so no lock is needed; a skipped piece would leave 0 and a
    // repeated one 2.
    std::vector<int> done(300);
    beside::sideBySide(int(done.size()), [&](int piece) { ++done[std::size_t(piece)]; });
    EXPECT_EQ(std::ranges::count(done, 1), int(done.size()));
    for (auto& errand : errands)
        EXPECT_EQ(errand.take(), 100'000);

    beside::Guarded<int> shared(0);
    beside::sideBySide(64, [&](int) {
        for (int step = 0; step < 1000; ++step)
            shared.with([](int& count) { ++count; });
    });
    EXPECT_EQ(shared.with([](int& count) { return count; }), 64'000);
}

} // namespace
} // namespace cardora
