#include "framework/task/LoginTime.h"

#include "framework/model/UserData.h"

namespace cardora {

Timeout setTimeout(Duration delay, Callback<> callback) {
    return forTheRun::setTimeout(delay, forThisLogin(std::move(callback)));
}

Timeout delayedCall(Duration delay, Callback<> callback) {
    return forTheRun::delayedCall(delay, forThisLogin(std::move(callback)));
}

Timer::Timer(Duration delay, int repeatCount) : forTheRun::Timer(delay, repeatCount) {
    endWithTheLogin();
}

Timer::Timer(Duration delay, const Callback<>& onTick, int repeatCount)
    : forTheRun::Timer(delay, onTick, repeatCount) {
    endWithTheLogin();
}

void Timer::endWithTheLogin() {
    loginEnded().add({this, &Timer::reset});
}

} // namespace cardora
