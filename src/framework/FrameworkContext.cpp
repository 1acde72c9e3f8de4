/*
 * Keeps a single timeout aimed at the next local midnight. When it fires, the next one is armed
 * before the event goes out, and each wait is measured afresh from the wall clock.
 */
#include "framework/FrameworkContext.h"

#include "framework/FrameworkEventTypes.h"
#include "framework/support/Singleton.h"
#include "platform/core/Clock.h"

namespace cardora {

void FrameworkContext::armDayPassTimer() {
    const QDateTime now = Clock::wallTime();
    const QDateTime midnight = now.date().addDays(1).startOfDay();
    _dayPassTimeout.cancel();
    // At 23:59:00 the wait is 60,000 ms.
    _dayPassTimeout =
        forTheRun::setTimeout(Duration(now.msecsTo(midnight)), {this, &FrameworkContext::onDayPassed});
}

void FrameworkContext::onDayPassed() {
    armDayPassTimer();
    dispatchEventWith(FrameworkEventTypes::DAY_PASSED);
}

FrameworkContext& context() {
    return Singleton::getInstance<FrameworkContext>();
}

} // namespace cardora
