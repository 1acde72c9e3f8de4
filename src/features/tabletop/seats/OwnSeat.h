#pragma once

#include "domain/room/Seats.h"

#include <QtGlobal>

namespace cardora {

/// The player's part at the table.
struct OwnSeat {
    [[nodiscard]] bool isTaken() const { return seatId != Seats::NONE; }

    int seatId = Seats::NONE;
    /// Dealt into the hand.
    bool inRound = false;
    /// Dealt in, and not folded.
    bool inGame = false;
    qint64 buyInChips = 0;
};

} // namespace cardora
