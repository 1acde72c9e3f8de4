#pragma once

#include "devserver/base/Units.h"

#include <QString>

#include <map>
#include <optional>
#include <string_view>

namespace cardora::devserver {

class Keeper;

/// An account's lucky wheel: the free spins left today, the day they were last renewed, and the prize that a
/// test has chosen for the next spin, which is otherwise drawn by chance.
struct WheelState {
    static constexpr std::string_view KEPT_AS = "wheel";

    static constexpr int DAILY_SPINS = 1;

    int times = DAILY_SPINS;
    long long day = 0;
    std::optional<int> nextPrize{};
    /// The answer given to each bought spin, by the order that the game names it with, so that a purchase
    /// asked again after an answer was lost is charged and spun once.
    std::map<QString, QString> bought{};
};

void keep(Keeper& keeper, WheelState& wheel);

} // namespace cardora::devserver
