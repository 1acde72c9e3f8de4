#pragma once

#include "domain/Card.h"
#include "domain/room/Seats.h"

namespace cardora {

/// The hole cards that another player has chosen to show.
struct ShowHandCardData {
    int seatId = Seats::NONE;
    Card card1 = NO_CARD;
    Card card2 = NO_CARD;
};

} // namespace cardora
