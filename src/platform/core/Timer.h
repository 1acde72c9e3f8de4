#pragma once

#include "platform/core/Signal.h"
#include "platform/core/TimerQueue.h"

namespace cardora::forTheRun {

/// A repeating timer in real time, meant to be a member of its user: it stops when it is destroyed. It
/// belongs to the whole run; a feature's own ties its ticks to the login (`framework/task/LoginTime.h`).
class Timer : public Owner {
public:
    static constexpr int FOREVER = 0;

    explicit Timer(Duration delay = 1s, int repeatCount = FOREVER);
    Timer(Duration delay, const Callback<>& onTick, int repeatCount = FOREVER);
    ~Timer() override;

    Signal<> ticked;

    /// Follows the last tick of a timer with a repeat count.
    Signal<> completed;

    /// Does nothing while running.
    void start();
    void stop();

    /// Stops, and sets the count back to zero.
    void reset();
    void restart();

    /// False once the owner that its ticks were tied to has gone, as a login does at its end.
    [[nodiscard]] bool isRunning() const { return _running && _armed; }
    [[nodiscard]] int currentCount() const { return _currentCount; }

    [[nodiscard]] Duration delay() const { return _delay; }

    /// A running timer begins its current interval again.
    void setDelay(Duration delay);

protected:
    /// The tick as it is scheduled: by default the timer's own, for as long as the timer lasts.
    [[nodiscard]] virtual Callback<> tie(Callback<> tick) const { return tick; }

private:
    void armFor(Duration due);
    void tick();

    Duration _delay;
    int _repeatCount;
    int _currentCount = 0;
    bool _running = false;
    TimerQueue::Ticket _next;
    Callback<> _armed;
};

} // namespace cardora::forTheRun
