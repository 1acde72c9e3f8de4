#pragma once

#include "domain/room/Seats.h"

#include <QtGlobal>

namespace cardora {

/// What a seat has done on its turn.
struct OperationResultData {
    enum Type : int {
        NO_OPERATION = -1,
        SEAT_WAIT,
        SEAT_READY,
        SEAT_FOLD,
        SEAT_ALLIN,
        SEAT_CALL,
        SEAT_SMALLBLIND,
        SEAT_BIGBLIND,
        SEAT_CHECK,
        SEAT_RAISE,
        MUST_RAISE,
    };

    int seatId = Seats::NONE;
    Type operationType = NO_OPERATION;

    /// All that the seat has bet in this round of betting.
    qint64 betInChips = 0;
};

} // namespace cardora
