/*
 * Maps scheduler time to dates through the wall-clock moment at which the scheduler stood at zero,
 * shifted by whole days, and runs the renewals when the date changes.
 */
#include "devserver/base/Calendar.h"

#include "platform/core/Clock.h"

namespace cardora::devserver {

namespace {

/// How far the program's clock may drift from the scheduler before the calendar takes it for a jump.
constexpr qint64 LARGEST_DRIFT_MILLISECONDS = 1'000;

qint64 milliseconds(Duration time) {
    return qint64(std::chrono::floor<std::chrono::milliseconds>(time).count());
}

} // namespace

Calendar::Calendar(const Scheduler& scheduler)
    : _scheduler(scheduler), _origin(Clock::wallTime().toMSecsSinceEpoch() - milliseconds(scheduler.now())),
      _noticedDay(today()) {}

qint64 Calendar::origin() const {
    const qint64 now = Clock::wallTime().toMSecsSinceEpoch() - milliseconds(_scheduler.now());
    // Smaller differences are ignored so that one scheduler time keeps giving the same date: 400
    // ms changes nothing, 1,500 ms moves the origin.
    if (std::abs(now - _origin) > LARGEST_DRIFT_MILLISECONDS)
        _origin = now;
    return _origin;
}

QDateTime Calendar::wallTime() const {
    return Clock::wallTime().addDays(_daysAhead);
}

QDateTime Calendar::at(Duration onClock) const {
    return QDateTime::fromMSecsSinceEpoch(origin() + milliseconds(onClock)).addDays(_daysAhead);
}

void Calendar::advanceDay() {
    ++_daysAhead;
    look();
}

// Unlike `advanceDay`, this takes the new day as already noticed, so no renewal runs for it.
void Calendar::setDaysAhead(int days) {
    _daysAhead = days;
    _noticedDay = today();
}

void Calendar::look() {
    if (const qint64 day = today(); day != _noticedDay) {
        // Set before the renewals, so that a nested `look` finds nothing new. A jump of three days
        // renews once, with the last day.
        _noticedDay = day;
        for (const auto& renew : _renewals)
            renew(day);
    }
}

} // namespace cardora::devserver
