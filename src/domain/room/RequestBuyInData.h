#pragma once

#include <QtGlobal>

namespace cardora {

/// The seat that the player wants, and the chips to bring to it.
struct RequestBuyInData {
    int seatId = 0;
    qint64 buyinChips = 0;
};

} // namespace cardora
