#pragma once

#include "platform/core/TimerQueue.h"

namespace cardora {

/// A handle on one call that waits for its time. Dropping the handle does not cancel the call.
class Timeout {
public:
    Timeout() = default;
    Timeout(TimerQueue& queue, Duration delay, Callback<> callback);

    [[nodiscard]] bool isPending() const { return _queue && _queue->isWaiting(_ticket); }
    void cancel();

private:
    TimerQueue* _queue = nullptr;
    TimerQueue::Ticket _ticket;
};

/// Delayed calls that belong to the whole run. The game's features have forms of their own that end with
/// the login (`framework/task/LoginTime.h`); these are for the layers beneath them and for what must outlive
/// a login.
namespace forTheRun {

/// Calls back once after `delay` of real time, in the background too.
Timeout setTimeout(Duration delay, Callback<> callback);

/// Calls back once after `delay` on the animation clock, which stands still while animations are paused.
Timeout delayedCall(Duration delay, Callback<> callback);

} // namespace forTheRun

} // namespace cardora
