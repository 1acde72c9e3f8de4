#pragma once

#include "domain/room/Seats.h"

#include <vector>

namespace cardora {

/// A gift from one seat to one or more others.
struct SendGiftsData {
    struct Receiver {
        int seatId = Seats::NONE;
        int seatUid = 0;
    };

    int sendSeatId = 0;
    int giftId = 0;
    std::vector<Receiver> userArr;
};

} // namespace cardora
