#pragma once

#include <string_view>

namespace cardora::devserver {

class Keeper;

/// An account's logins by day, for the daily login reward.
struct DailyLogins {
    static constexpr std::string_view KEPT_AS = "dailyLogins";

    /// The day of the last login, counted from the clock's start.
    long long lastDay = -1;
    int daysInARow = 0;
};

void keep(Keeper& keeper, DailyLogins& logins);

} // namespace cardora::devserver
