#pragma once

namespace cardora::devserver {

/// An account's logins by day, for the daily login reward.
struct DailyLogins {
    /// The day of the last login, counted from the clock's start.
    long long lastDay = -1;
    int daysInARow = 0;
};

} // namespace cardora::devserver
