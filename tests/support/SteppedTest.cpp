#include "tests/support/SteppedTest.h"

#include "platform/core/Beside.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"

namespace cardora {

namespace {

/// What the game hands to a thread beside is ready this long after, on the stepped clock, so that a journey's
/// frames, and its screenshots, do not depend on how busy the machine is.
constexpr Duration WORK_BESIDE = 200ms;

} // namespace

SteppedTest::SteppedTest() {
    Clock::freeze(QDateTime({2025, 3, 14}, {20, 0}));
    beside::settleAfter(WORK_BESIDE);
    Random::shared() = Random(1);
}

void SteppedTest::frames(int count) {
    for (int frame = 0; frame < count; ++frame)
        runFrame();
}

void SteppedTest::advance(Duration time) {
    const auto end = Clock::now() + time - 0.001ms;
    while (Clock::now() < end)
        runFrame();
}

void SteppedTest::runFrame() {
    FrameLoop::instance().step();
}

} // namespace cardora
