#pragma once

#include "domain/room/Seats.h"

#include <QtGlobal>

namespace cardora {

/// Chips given to a seat or to the dealer.
struct SendChipsData {
    enum Refusal : int { LESS_THAN_SMALLBLIND = 0x9401, SEND_TOO_MANY_TIMES, LARGE_THAN_ONE_THOUSAND };

    int senderSeatId = Seats::NONE;
    qint64 sendChips = 0;
    int recieverSeatId = Seats::NONE;
};

} // namespace cardora
