#pragma once

#include <QtGlobal>

#include <array>

namespace cardora {

/// What a knockout costs, and what its first three places win.
struct KnockoutInfo {
    struct Reward {
        qint64 chip = 0;
        int mirrun = 0;
        int experience = 0;
    };

    qint64 buyIn = 0;
    qint64 serviceCharge = 0;
    std::array<Reward, 3> rewards{};
};

} // namespace cardora
