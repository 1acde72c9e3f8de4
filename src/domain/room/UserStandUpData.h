#pragma once

#include "domain/room/Seats.h"

#include <QtGlobal>

namespace cardora {

/// A player has stood up, and now owns `userChips` in all.
struct UserStandUpData {
    int seatId = Seats::NONE;
    qint64 userChips = 0;
};

} // namespace cardora
