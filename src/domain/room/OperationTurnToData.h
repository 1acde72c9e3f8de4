#pragma once

#include "domain/room/Seats.h"

#include <QtGlobal>

namespace cardora {

/// Whose turn it is, and what that seat may bet.
struct OperationTurnToData {
    int seatId = Seats::NONE;
    qint64 callChips = 0;
    qint64 minRaiseChips = 0;
    qint64 maxRaiseChips = 0;
};

} // namespace cardora
