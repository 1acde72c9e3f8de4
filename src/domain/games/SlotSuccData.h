#pragma once

#include "domain/Card.h"

#include <QtGlobal>

#include <array>

namespace cardora {

/// The result of one spin of the slot machine.
struct SlotSuccData {
    qint64 winMoney = 0;

    /// The player's chips after the spin.
    qint64 modifyMoney = 0;
    std::array<Card, 5> cards{};
};

} // namespace cardora
