/*
 * Turns touches, steps and flings into moves of the ring and brings it to rest with a dealer in
 * the middle. A touch goes from grab through follow to letGo, which treats it as a tap or a fling;
 * meanwhile a timer samples the finger to give the fling its speed. Steps and flings run through
 * slide and end in settle, which centres the nearest dealer, then clears _isBusy and emits
 * completed.
 */
#include "features/dealer/DealerSelector.h"

#include "features/dealer/DealerItem.h"
#include "framework/Layout.h"
#include "platform/widgets/Widget.h"

#include <numeric>

namespace cardora {

namespace {

constexpr Duration STEP_TIME = 200ms;
/// A tap this near the middle, in slots, is on the chosen dealer.
constexpr double CENTER_REACH = 0.25;

constexpr Duration SAMPLE_INTERVAL = 20ms;
constexpr std::size_t SAMPLE_COUNT = 8;
/// A fling starts at the speed that covers the mean sample in this time, and slows evenly to a stop.
constexpr Seconds FLING_SAMPLE_TIME = 100ms;
constexpr Seconds FLING_TIME = 1s;
/// In design pixels a second: below it a fling ends, and the ring snaps into place.
constexpr double SNAP_SPEED = 48;

} // namespace

DealerSelector::DealerSelector(QSizeF size)
    : DealerRing(size), _sampler(SAMPLE_INTERVAL, {this, &DealerSelector::takeSample}) {
    touched.add({this, &DealerSelector::onTouch});
    removedFromStage.add({&_sampler, &Timer::stop});
}

std::optional<int> DealerSelector::selectedDealer() const {
    const auto dealer = centered();
    return dealer ? std::optional(dealer->id()) : std::nullopt;
}

void DealerSelector::setSelectedDealer(int id) {
    _movement.kill();
    _isBusy = false;
    // Each turn brings another dealer to the middle, the inner loop passing over empty slots when
    // there are fewer than four. For an unknown id, as many turns as there are dealers lead back
    // to the start. With a single dealer the inner loop would never end, hence the check.
    for (int turn = 0; turn < dealerNum() && selectedDealer() != id; ++turn) {
        const auto before = centered();
        while (dealerNum() > 1 && centered() == before)
            moveX(gridWidth());
    }
    moveX(distanceToCenter());
    highlight(centered());
}

void DealerSelector::onTouch(const Touch& touch) {
    const double x = touch.positionIn(*this).x();
    switch (touch.phase) {
    case TouchPhase::Began: return grab(x);
    case TouchPhase::Moved: return follow(x);
    case TouchPhase::Ended: return letGo(touch);
    }
}

void DealerSelector::grab(double x) {
    leaveCenter();
    _fingerX = _sampledX = x;
    _samples.clear();
    _sampler.restart();
}

void DealerSelector::follow(double x) {
    // _fingerX is updated outside the row too, so the ring does not jump when the finger comes
    // back.
    const double distance = x - std::exchange(_fingerX, x);
    if (spans(x))
        moveX(distance);
}

void DealerSelector::takeSample() {
    _samples.push_back(_fingerX - std::exchange(_sampledX, _fingerX));
    if (_samples.size() > SAMPLE_COUNT)
        _samples.pop_front();
}

void DealerSelector::letGo(const Touch& touch) {
    _sampler.stop();
    // A touch that stops a moving ring is not a tap, however short; with no speed, fling then just
    // settles.
    if (!_isBusy && std::abs(touch.position.x() - touch.startPosition.x()) < dragThreshold())
        tapAt(touch.positionIn(*this).x());
    else
        fling();
}

void DealerSelector::tapAt(double x) {
    const double fromCenter = x - centerX();
    if (std::abs(fromCenter) <= CENTER_REACH * gridWidth())
        settle();
    else if (fromCenter < 0)
        nextimage();
    else
        previousimage();
}

void DealerSelector::leaveCenter() {
    _movement.kill();
    highlight(nullptr, STEP_TIME);
    changed.emit();
}

void DealerSelector::step(double distance) {
    if (_isBusy)
        return;
    leaveCenter();
    slide(distance, STEP_TIME).then({this, &DealerSelector::settle});
}

void DealerSelector::fling() {
    const double total = std::accumulate(_samples.begin(), _samples.end(), 0.0);
    const double speed = _samples.empty() ? 0 : total / double(_samples.size()) / FLING_SAMPLE_TIME.count();
    const double endSpeed = layoutScale(SNAP_SPEED);
    if (std::abs(speed) <= endSpeed)
        return settle();

    // At scale 1, a mean sample of 40 gives 400 pixels a second. Slowing to 48 takes 1 - 48 / 400
    // = 0.88 seconds at a mean speed of 224, so the ring slides about 197 pixels.
    const Seconds time = FLING_TIME * (1 - endSpeed / std::abs(speed));
    const double meanSpeed = (speed + std::copysign(endSpeed, speed)) / 2;
    slide(meanSpeed * time.count(), time).then({this, &DealerSelector::settle});
}

void DealerSelector::settle() {
    highlight(centered(), STEP_TIME);
    const auto onSettled = [this] {
        _isBusy = false;
        completed.emit();
    };
    slide(distanceToCenter(), STEP_TIME).then({this, onSettled});
}

Tween& DealerSelector::slide(double distance, Duration time) {
    _isBusy = true;
    _slidDistance = 0;
    // The tween reports the distance covered so far, while moveX wants the increase: values of 30
    // and 70 become moves of 30 and 40.
    const auto slideTo = [this](double slid) { moveX(slid - std::exchange(_slidDistance, slid)); };
    _movement = tween(this, time);
    return _movement.value(0, distance, {this, slideTo});
}

} // namespace cardora
