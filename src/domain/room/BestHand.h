#pragma once

#include "domain/Card.h"

#include <array>

namespace cardora {

/// A hand that beats the best one that the player has ever had.
struct BestHand {
    int cardType = 0;
    std::array<Card, 5> cards{};
};

} // namespace cardora
