#pragma once

#include "devserver/base/Units.h"

#include <optional>

namespace cardora::devserver {

/// An account's lucky wheel: the free spins left today, the day they were last renewed, and the prize that a
/// test has chosen for the next spin, which is otherwise drawn by chance.
struct WheelState {
    static constexpr int DAILY_SPINS = 1;

    int times = DAILY_SPINS;
    long long day = 0;
    std::optional<int> nextPrize{};
};

} // namespace cardora::devserver
