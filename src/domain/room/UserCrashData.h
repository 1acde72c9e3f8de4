#pragma once

#include "domain/Amount.h"

namespace cardora {

/// The relief granted to a player who has gone bankrupt.
struct UserCrashData {
    int times = 0;
    /// What the relief gives.
    Amount subsidizeChips;
};

} // namespace cardora
