#pragma once

#include "domain/room/Seats.h"

#include <QtGlobal>

namespace cardora {

/// A seat has bought a ticket for the lucky pot and has `money` left.
struct LottoPurchase {
    int seatId = Seats::NONE;
    int uid = 0;
    qint64 money = 0;
};

} // namespace cardora
