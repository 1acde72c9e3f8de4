#pragma once

#include <optional>
#include <string_view>

namespace cardora::devserver {

class Keeper;

/// A new account's newcomer reward: the steps granted so far, one a day, and the day of the last.
struct NewcomerBook {
    static constexpr std::string_view KEPT_AS = "newcomer";

    static constexpr int STEPS = 3;

    /// Whether the account was new when the reward first looked at it: one that had logged in before, as the
    /// seeded accounts have, is offered none.
    std::optional<bool> isNewcomer{};
    int granted = 0;
    /// Counted from the clock's start.
    long long lastDay = -1;
    /// The step that the account's last login offered, from 1, or 0: only an offered step is granted.
    int offered = 0;

    /// The step that a login on that day offers, from 1; 0 once all are granted or one was granted that day.
    [[nodiscard]] int dueOn(long long day) const {
        return granted < STEPS && lastDay != day ? granted + 1 : 0;
    }
};

void keep(Keeper& keeper, NewcomerBook& book);

} // namespace cardora::devserver
