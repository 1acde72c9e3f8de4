#pragma once

#include "features/tabletop/buyin/BuyInDesk.h"
#include "features/tabletop/seats/HandTypeHint.h"
#include "features/tabletop/seats/Occupancy.h"
#include "features/tabletop/seats/OwnSeat.h"
#include "features/tabletop/seats/TurnCountdown.h"
#include "platform/core/Signal.h"

namespace cardora {

struct NewerTipId;
struct TableUserData;

/// What stands behind `SeatManager`: it follows the players as they come and go, and keeps the ring, the free
/// seats, the countdown and the hand's name in step with them.
class SeatLayer : public Owner {
public:
    explicit SeatLayer(OwnSeat& own);

    const Ref<SeatRing> ring;
    Occupancy occupancy;
    TurnCountdown countdown;
    HandTypeHint handType;
    BuyInDesk buyIn;

    /// Whether the screen is to offer standing up, now that the snapshot has seated the player.
    Signal<bool> ownSeatRestored;
    /// As the player takes or leaves a seat, before the seat shows it: what he could do in the last is gone.
    Signal<> ownSeatMoving;

    void showSnapshot(const LoginSuccData& table);
    void sitDown(const TableUserData& player);
    void standUp(int seatId);
    void refresh();
    void cleanUp();

private:
    void restorePlayer(const Ref<TableUserData>& player, const LoginSuccData& table);
    void restoreTurn(int seatId);
    /// At once when the table is shown with the player seated already; with the ring's turn after a sit-down.
    void takeOwnSeat(UserSeat& seat, bool isRestored);
    void sitDownSelf(UserSeat& seat);
    void standUpSelf();
    void setOwnSeatId(int seatId);
    void showWaitingTip() const;
    void endOwnHand();

    void userSeatTouchHandler(const UserSeat& seat);
    void newerTipHandler(const NewerTipId& tip) const;
    void selfUseGift(int giftId) const;

    OwnSeat& _own;
    Timeout _waitingTip;
};

} // namespace cardora
