#pragma once

#include "domain/room/Seats.h"

namespace cardora {

/// A prop in flight to a seat or to the dealer.
struct HddjData {
    int sendSeatId = Seats::NONE;
    int hddjId = 0;
    int receiveSeatId = Seats::NONE;
    int uid = 0;
};

/// The player's own throw, as the server is told of it.
struct PropThrow {
    int sendSeatId = Seats::NONE;
    int hddjId = 0;
    int sendedSeatId = Seats::NONE;
};

} // namespace cardora
