#pragma once

#include "devserver/base/Scheduler.h"

#include <QDateTime>

#include <functional>
#include <vector>

namespace cardora::devserver {

/// The servers' one clock for days and dates: the local time of the program's clock, which tests take over,
/// moved on by the days that it was sent forward. A moment of the scheduler's clock is read against where the
/// program's clock stood at the scheduler's start, so that it always has one date, until the program's clock
/// jumps, as a test moves it on. A day ends at local midnight, when those that hook on
/// `onNewDay` renew what a day allows.
class Calendar {
public:
    explicit Calendar(const Scheduler& scheduler);

    [[nodiscard]] QDateTime wallTime() const;
    [[nodiscard]] qint64 unixTime() const { return wallTime().toSecsSinceEpoch(); }
    /// The date and time that a moment of the scheduler's clock stands for, the same at every call; within a
    /// second of `wallTime` for the present.
    [[nodiscard]] QDateTime at(Duration onClock) const;
    [[nodiscard]] qint64 unixTime(Duration onClock) const { return at(onClock).toSecsSinceEpoch(); }
    /// The local date as a number, one more on each next day.
    [[nodiscard]] qint64 today() const { return wallTime().date().toJulianDay(); }

    /// Moves the dates a day on at once, the scheduler's pending calls staying where they are, and renews
    /// the day.
    void advanceDay();
    /// The days that the dates run ahead of the clock, which a kept world carries on.
    [[nodiscard]] int daysAhead() const { return _daysAhead; }
    void setDaysAhead(int days);
    /// The day of the last look, which a kept world carries on; setting an earlier one renews the day at the
    /// next look.
    [[nodiscard]] qint64 lastNoticedDay() const { return _noticedDay; }
    void setLastNoticedDay(qint64 day) { _noticedDay = day; }

    /// Called with the new day whenever one begins.
    void onNewDay(std::function<void(qint64 day)> renew) { _renewals.push_back(std::move(renew)); }
    /// Renews the day if it has changed since the last look; the servers look before each thing they do.
    void look();

private:
    /// The wall clock's milliseconds at the scheduler's zero.
    [[nodiscard]] qint64 origin() const;

    const Scheduler& _scheduler;
    mutable qint64 _origin = 0;
    int _daysAhead = 0;
    qint64 _noticedDay;
    std::vector<std::function<void(qint64)>> _renewals;
};

} // namespace cardora::devserver
