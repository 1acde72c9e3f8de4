#pragma once

#include "domain/room/Seats.h"

#include <QString>

#include <optional>

namespace cardora {

/// A dealer that the player can choose.
struct DealerInfo {
    int id = 0;
    QString name;
    QString description;
    qint64 price = 0;
};

/// Has the dealer speak to a player.
struct DealerAction {
    int seatId = Seats::NONE;
    QString userName;
    std::optional<int> seatUid;

    /// Without one, the phrase is chosen at random.
    std::optional<int> textIndex;
};

} // namespace cardora
