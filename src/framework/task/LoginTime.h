#pragma once

#include "platform/core/Timeout.h"
#include "platform/core/Timer.h"

namespace cardora {

// The delayed calls of the game's features. Each belongs to the login under way, as the requests do
// (`thisLogin()`): once that login has ended it is dropped, never called, and its `Timeout` no longer waits.
// What must outlive a login says so with the forms `forTheRun`, and `scripts/check-includes` names the
// features that may: what the logout itself starts, as a pop-up's putting away, and what is anybody's.

/// Calls back once after `delay` of real time, in the background too, while the login lasts.
Timeout setTimeout(Duration delay, Callback<> callback);

/// Calls back once after `delay` on the animation clock, while the login lasts.
Timeout delayedCall(Duration delay, Callback<> callback);

/// A feature's repeating timer, whose ticks belong to the login under which it was started: when that login
/// ends it stops, and runs again, from a count of nothing, only once it is started under the next.
class Timer : public forTheRun::Timer {
public:
    using forTheRun::Timer::Timer;

protected:
    [[nodiscard]] Callback<> tie(Callback<> tick) const override;
};

} // namespace cardora
