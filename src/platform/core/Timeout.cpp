/*
 * A handle pairs a queue with the ticket of its scheduled call; the two helpers differ in the
 * queue, and so the clock, they use.
 */
#include "platform/core/Timeout.h"

namespace cardora {

// A negative delay counts as zero, and even then the call waits for the queue's next fireDue().
Timeout::Timeout(TimerQueue& queue, Duration delay, Callback<> callback)
    : _queue(&queue),
      _ticket(queue.schedule(queue.now() + std::max(Duration::zero(), delay), std::move(callback))) {}

void Timeout::cancel() {
    if (_queue)
        _queue->cancel(_ticket);
}

namespace forTheRun {

Timeout setTimeout(Duration delay, Callback<> callback) {
    return {TimerQueue::realTime(), delay, std::move(callback)};
}

Timeout delayedCall(Duration delay, Callback<> callback) {
    return {TimerQueue::animationTime(), delay, std::move(callback)};
}

} // namespace forTheRun

} // namespace cardora
