/*
 * Holds waiting calls in a map ordered by due time, then by serial. Firing first collects the due
 * tickets, then extracts and runs them one by one, so callbacks may schedule or cancel meanwhile.
 * The animation clock moves only in advanceAnimationTime(), which fires its queue at once.
 */
#include "platform/core/TimerQueue.h"

#include "platform/core/Clock.h"
#include "platform/core/Faults.h"
#include "platform/core/Immortal.h"

#include <vector>

namespace cardora {

namespace {

// Frame times are not whole milliseconds: 52 frames must still reach a delay of one second.
constexpr Duration ROUNDING = 0.001ms;

Duration animationNow{};

} // namespace

TimerQueue& TimerQueue::realTime() {
    static Immortal<TimerQueue> queue([] { return TimerQueue(&Clock::now); });
    return *queue;
}

TimerQueue& TimerQueue::animationTime() {
    static Immortal<TimerQueue> queue([] { return TimerQueue([] { return animationNow; }); });
    return *queue;
}

void TimerQueue::advanceAnimationTime(Duration passed) {
    animationNow += passed;
    animationTime().fireDue();
}

TimerQueue::Ticket TimerQueue::schedule(Duration due, Callback<> callback) {
    // The rising serial keeps tickets unique and puts equal due times in scheduling order.
    const Ticket ticket{due, ++_lastSerial};
    _waiting.emplace(ticket, std::move(callback));
    return ticket;
}

bool TimerQueue::isWaiting(const Ticket& ticket) const {
    const auto found = _waiting.find(ticket);
    // A call whose callback has gone empty may still be in the map, but does not count as waiting.
    return found != _waiting.end() && bool(found->second);
}

std::optional<Duration> TimerQueue::nextDue() const {
    if (_waiting.empty())
        return std::nullopt;
    return _waiting.begin()->first.due;
}

void TimerQueue::fireDue() {
    const auto limit = now() + ROUNDING;
    std::vector<Ticket> due;
    for (auto call = _waiting.begin(); call != _waiting.end() && call->first.due <= limit; ++call)
        due.push_back(call->first);

    for (const auto& ticket : due) {
        // A ticket cancelled by an earlier callback of this round extracts nothing and is skipped.
        if (const auto call = _waiting.extract(ticket))
            Faults::guard(call.mapped());
    }
}

} // namespace cardora
