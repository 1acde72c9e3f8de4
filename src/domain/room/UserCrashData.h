#pragma once

#include <QtGlobal>

namespace cardora {

/// The relief granted to a player who has gone bankrupt.
struct UserCrashData {
    int times = 0;
    qint64 subsidizeChips = 0;
};

} // namespace cardora
