#pragma once

#include "domain/room/Seats.h"

namespace cardora {

/// A friend request on its way from one seat to another.
struct AddFriendData {
    int sendSeatId = Seats::NONE;
    int receiveSeatId = Seats::NONE;
};

} // namespace cardora
