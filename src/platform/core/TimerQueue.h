#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Duration.h"

#include <cstdint>
#include <map>
#include <optional>

namespace cardora {

/// Calls waiting for their time on one clock. Calls that are due together run in the order set.
class TimerQueue {
public:
    struct Ticket {
        Duration due{};
        std::uint64_t serial = 0;
        auto operator<=>(const Ticket&) const = default;
    };

    explicit TimerQueue(Duration (*clock)()) : _clock(clock) {}

    static TimerQueue& realTime();
    static TimerQueue& animationTime();
    static void advanceAnimationTime(Duration passed);

    [[nodiscard]] Duration now() const { return _clock(); }

    Ticket schedule(Duration due, Callback<> callback);
    void cancel(const Ticket& ticket) { _waiting.erase(ticket); }
    [[nodiscard]] bool isWaiting(const Ticket& ticket) const;

    /// When the first waiting call is due, on this queue's clock; none while nothing waits.
    [[nodiscard]] std::optional<Duration> nextDue() const;

    /// Calls scheduled meanwhile wait for the next round, even when they are due.
    void fireDue();

private:
    Duration (*_clock)();
    std::uint64_t _lastSerial = 0;
    std::map<Ticket, Callback<>> _waiting;
};

} // namespace cardora
