#include "platform/motion/TweenRun.h"

#include "platform/core/Faults.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Immortal.h"

#include <algorithm>
#include <cmath>

namespace cardora {

namespace {

// Frame times are not whole milliseconds: 26 frames of 52 a second must still make half a second.
constexpr Duration ROUNDING = 0.001ms;

/// The tweens move first in each frame, whenever they joined it, so that the other animations see where the
/// tweens have put things.
constexpr int ADVANCE_PRIORITY = 100;

std::vector<Ref<TweenRun>>& allRuns() {
    static Immortal<std::vector<Ref<TweenRun>>> runs;
    return *runs;
}

double quadratic(double start, double control, double end, double share) {
    return std::lerp(std::lerp(start, control, share), std::lerp(control, end, share), share);
}

} // namespace

// With several control points, the curve is a chain of parabolas that meet halfway between them.
double TweenRun::Track::valueAt(double share) const {
    if (guides.empty())
        return std::lerp(start, end, share);
    if (passesThrough)
        return quadratic(start, 2 * guides.front() - (start + end) / 2, end, share);

    const int count = int(guides.size());
    const int index = std::clamp(int(share * count), 0, count - 1);
    const double from = index == 0 ? start : (guides[index - 1] + guides[index]) / 2;
    const double to = index == count - 1 ? end : (guides[index] + guides[index + 1]) / 2;
    return quadratic(from, guides[index], to, share * count - index);
}

TweenRun::TweenRun(Owner* target, Duration duration)
    : _target(target), _targetToken(target->token()), _duration(std::max(Duration::zero(), duration)) {}

Ref<TweenRun> TweenRun::launch(Owner* target, Duration duration) {
    FrameLoop::instance().animate.add(&TweenRun::advanceAll, ADVANCE_PRIORITY);
    return allRuns().emplace_back(make<TweenRun>(target, duration));
}

std::vector<Ref<TweenRun>> TweenRun::activeOn(const Owner* target) {
    std::vector<Ref<TweenRun>> found;
    std::ranges::copy_if(allRuns(), std::back_inserter(found),
                         [&](const auto& run) { return run->_target == target && run->isActive(); });
    return found;
}

void TweenRun::advanceAll(Duration passed) {
    const auto runs = allRuns();
    for (const auto& run : runs)
        Faults::guard([&] { run->advance(passed); });
    std::erase_if(allRuns(), [](const auto& run) { return !run->isActive(); });
    // With nothing left to move, the frames may rest until the next launch.
    if (allRuns().empty())
        FrameLoop::instance().animate.remove(&TweenRun::advanceAll);
}

void TweenRun::advance(Duration passed) {
    if (!isActive())
        return;
    _elapsed += passed;
    const Duration running = _elapsed - delay;
    if (running < -ROUNDING)
        return;

    const bool isEndless = repeats < 0 && _duration > Duration::zero();
    if (!isEndless && running + ROUNDING >= _duration * (repeats + 1)) {
        complete();
        return;
    }
    const auto keepAlive = _target->weak_from_this().lock();
    begin();
    const double laps = std::max(0.0, running / _duration);
    const double progress = laps - std::floor(laps);
    const bool isBackwards = yoyo && qint64(laps) % 2 == 1;
    apply(isBackwards ? 1 - progress : progress);
}

void TweenRun::complete() {
    if (!isActive())
        return;
    const auto keepAlive = _target->weak_from_this().lock();
    begin();
    apply(yoyo && repeats % 2 == 1 ? 0 : 1);
    if (!isActive())
        return;
    _ended = true;
    onComplete();
}

void TweenRun::begin() {
    if (std::exchange(_begun, true))
        return;
    for (const auto& other : activeOn(_target)) {
        if (other.get() != this && other->_begun)
            other->yieldTo(*this);
    }
    for (auto& track : tracks) {
        if (track.read)
            track.start = track.read();
    }
    onStart();
}

void TweenRun::yieldTo(const TweenRun& later) {
    const auto lost = std::erase_if(tracks, [&](const Track& own) {
        return own.property && std::ranges::count(later.tracks, own.property, &Track::property) > 0;
    });
    if (lost > 0 && tracks.empty())
        kill();
}

void TweenRun::apply(double progress) {
    const double share = eased(ease, progress);
    // A setter may end this tween, or complete another that takes tracks from it.
    for (std::size_t index = 0; index < tracks.size() && isActive(); ++index)
        tracks[index].write(tracks[index].valueAt(share));
    if (isActive())
        onUpdate();
}

} // namespace cardora
