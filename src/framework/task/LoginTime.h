#pragma once

#include "platform/core/Timeout.h"
#include "platform/core/Timer.h"

namespace cardora {

// The delayed calls of the game's features. Each belongs to the login under way, as the requests do
// (`thisLogin()`): once that login has ended it is dropped, never called, and its `Timeout` no longer waits.
// What must outlive a login says so with the forms `forTheRun`, and `scripts/check-includes` names the
// features that may: the login screen, which stands between two logins, and what is anybody's.

/// Calls back once after `delay` of real time, in the background too, while the login lasts.
Timeout setTimeout(Duration delay, Callback<> callback);

/// Calls back once after `delay` on the animation clock, while the login lasts.
Timeout delayedCall(Duration delay, Callback<> callback);

/// A feature's repeating timer: when the login ends it stops, as by `reset`, and runs again only once it is
/// started under the next.
class Timer : public forTheRun::Timer {
public:
    explicit Timer(Duration delay = 1s, int repeatCount = FOREVER);
    Timer(Duration delay, const Callback<>& onTick, int repeatCount = FOREVER);

private:
    void endWithTheLogin();
};

} // namespace cardora
