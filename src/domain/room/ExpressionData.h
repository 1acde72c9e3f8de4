#pragma once

#include "domain/room/Seats.h"

#include <QtGlobal>

namespace cardora {

/// An emotion shown at a seat.
struct ExpressionData {
    int seatId = Seats::NONE;
    int expressionType = 0;
    int expressionId = 0;

    /// What it cost its sender.
    qint64 minusMoney = 0;
    qint64 totalMoney = 0;
};

} // namespace cardora
