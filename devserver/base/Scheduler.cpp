/*
 * Keeps delayed calls sorted by due time and runs them as the clock is advanced, with `now`
 * standing at each call's own moment.
 */
#include "devserver/base/Scheduler.h"

namespace cardora::devserver {

void Scheduler::after(Duration delay, std::function<void()> call) {
    _calls.emplace(_now + delay, std::move(call));
}

bool Scheduler::advance(Duration step) {
    const Duration end = _now + step;
    bool hasRun = false;
    while (!_calls.empty() && _calls.begin()->first <= end) {
        // Taken out before it runs, so the call may add others; one due by `end` still runs in
        // this step.
        const auto due = _calls.extract(_calls.begin());
        _now = due.key();
        due.mapped()();
        hasRun = true;
    }
    _now = end;
    return hasRun;
}

void Alarm::set(Scheduler& scheduler, Duration delay, std::function<void()> call) {
    _pending = std::make_shared<bool>(true);
    // The scheduler holds only a weak token, so dropping `_pending` turns the queued call into a
    // no-op.
    scheduler.after(delay, [token = std::weak_ptr(_pending), call = std::move(call)] {
        if (const auto pending = token.lock()) {
            *pending = false;
            call();
        }
    });
}

} // namespace cardora::devserver
