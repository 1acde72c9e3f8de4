#pragma once

#include "domain/room/Seats.h"

#include <QString>

namespace cardora {

/// A line of table chat that names its sender's seat.
struct ChatData {
    int seatId = Seats::NONE;
    QString senderName;
    QString message;
};

} // namespace cardora
