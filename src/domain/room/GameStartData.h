#pragma once

#include "domain/Card.h"
#include "domain/room/Seats.h"

#include <QtGlobal>

#include <vector>

namespace cardora {

/// A new hand: who plays it, and the player's own hole cards.
struct GameStartData {
    struct Seat {
        int seatId = Seats::NONE;
        int uid = 0;
        qint64 seatChips = 0;
    };

    int roundCount = 0;
    int dealerSeatId = Seats::NONE;
    std::vector<Seat> seatArray;
    Card handCard1 = NO_CARD;
    Card handCard2 = NO_CARD;
    qint64 userChips = 0;
};

} // namespace cardora
