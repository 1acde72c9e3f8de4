#pragma once

#include "domain/room/Seats.h"

namespace cardora {

/// A player keeps the seat but is away.
struct LeaveSeatData {
    int seatId = Seats::NONE;
    int time = 0;
};

} // namespace cardora
