#pragma once

#include "domain/room/Seats.h"
#include "platform/core/Owner.h"

#include <QPointF>

#include <array>

namespace cardora {

class UserSeat;
struct SendChipsData;
struct SendGiftsData;

/// What players give at the table: gifts to wear, chips for each other, and tips, which the dealer
/// acknowledges.
class GiftEffects : public Owner {
public:
    static GiftEffects& instance();

    void sendGift(const SendGiftsData& gift);
    void sendChips(const SendChipsData& gift);

    /// Forgets the tips, those on their way too.
    void cleanUp();

private:
    void giveChips(UserSeat& sender, UserSeat& receiver, qint64 chips);
    void tipDealer(UserSeat& sender, qint64 chips);
    void countTip(const UserSeat& sender);

    /// The number of tips, by seat id.
    std::array<int, Seats::COUNT> _userSendChipArray{};
};

} // namespace cardora
