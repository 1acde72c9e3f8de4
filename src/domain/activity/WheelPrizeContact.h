#pragma once

#include <QString>

namespace cardora {

/// Where the winner of a wheel's big prize can be reached, and which prize it was.
struct WheelPrizeContact {
    QString iphone;
    QString email;
    int id = 0;
};

} // namespace cardora
