/*
 * Wraps each callback with forThisLogin() before the run-wide timing code gets it, so the timing
 * itself stays the same for both kinds.
 */
#include "framework/task/LoginTime.h"

#include "framework/model/UserData.h"

namespace cardora {

Timeout setTimeout(Duration delay, Callback<> callback) {
    return forTheRun::setTimeout(delay, forThisLogin(std::move(callback)));
}

Timeout delayedCall(Duration delay, Callback<> callback) {
    return forTheRun::delayedCall(delay, forThisLogin(std::move(callback)));
}

Callback<> Timer::tie(Callback<> tick) const {
    return forThisLogin(std::move(tick));
}

} // namespace cardora
