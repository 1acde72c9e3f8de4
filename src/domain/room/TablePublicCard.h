#pragma once

#include "domain/Card.h"

namespace cardora {

/// The board. It is never cleared: at the flop, the last two cards are still those of an earlier hand.
struct TablePublicCard {
    Card card1 = NO_CARD;
    Card card2 = NO_CARD;
    Card card3 = NO_CARD;
    Card card4 = NO_CARD;
    Card card5 = NO_CARD;
};

} // namespace cardora
