#include "platform/core/FrameLoop.h"

#include "platform/core/Clock.h"
#include "platform/core/Immortal.h"
#include "platform/core/TimerQueue.h"

#include <algorithm>

namespace cardora {

namespace {

// After a stall, animations go on from about where they were instead of jumping to their ends.
constexpr Duration LONGEST_STEP = 1s;

} // namespace

FrameLoop& FrameLoop::instance() {
    static Immortal<FrameLoop> loop([] { return FrameLoop(); });
    return *loop;
}

void FrameLoop::setFrameRate(double framesPerSecond) {
    if (framesPerSecond > 0)
        _frameRate = framesPerSecond;
}

void FrameLoop::keepUntilFrameEnd(Ref<const void> object) {
    _kept.push_back(std::move(object));
}

Duration FrameLoop::restingTime() const {
    if (!enterFrame.isEmpty() || !animate.isEmpty())
        return Duration::zero();
    Duration rest = LONGEST_STEP;
    const auto waitFor = [&rest](const TimerQueue& queue) {
        if (const auto due = queue.nextDue())
            rest = std::min(rest, *due - queue.now());
    };
    waitFor(TimerQueue::realTime());
    // Animation time stands still while animations are paused.
    if (!_animationsPaused)
        waitFor(TimerQueue::animationTime());
    return std::max(rest, Duration::zero());
}

void FrameLoop::runFrame() {
    const auto now = Clock::now();
    const auto passed = std::clamp(now - std::exchange(_lastFrame, now), Duration::zero(), LONGEST_STEP);

    TimerQueue::realTime().fireDue();
    enterFrame.emitGuarded(passed);
    if (!_animationsPaused) {
        TimerQueue::advanceAnimationTime(passed);
        animate.emitGuarded(passed);
    }
    settle.emitGuarded();

    // Destructors may hand in more objects, so the list is emptied before they run.
    std::exchange(_kept, {}).clear();
}

void FrameLoop::step() {
    Clock::step(frameTime());
    runFrame();
}

} // namespace cardora
