#pragma once

#include "domain/room/Seats.h"

#include <QString>

#include <optional>
#include <vector>

namespace cardora {

/// Opens the gift shop, for the player named or else for oneself.
struct GiftPopUpRequest {
    bool isInRoom = false;
    int uid = 0;
    int seatId = Seats::NONE;
    QString userNick;

    /// Without one, the shop stays on the tab that it had.
    std::optional<int> tabId;
};

/// A gift bought for one other player.
struct GiftPurchase {
    int id = 0;
    int uid = 0;
    int seatId = Seats::NONE;
    bool is_in_room = false;
};

/// Puts on a gift that the player owns; the result is told unless asked not to.
struct GiftUse {
    int giftId = 0;
    bool showTips = true;
};

/// Sells back one overdue gift, named as the owned-gifts list gives it.
struct GiftSale {
    int id = 0;
    QString type;
};

/// A gift that was paid for and is now to be shown at these seats.
struct TableGift {
    int giftId = 0;
    std::vector<int> userIds;
    std::vector<int> seatIds;
};

} // namespace cardora
