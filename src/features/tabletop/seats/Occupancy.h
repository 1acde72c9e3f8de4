#pragma once

#include "domain/Lists.h"
#include "domain/room/Seats.h"
#include "platform/core/Timeout.h"

#include <span>

namespace cardora {

class SeatRing;
class UserSeat;

/// Which of the table's seats are taken, and what the free ones offer: to sit down, or to invite a friend.
class Occupancy : public Owner {
public:
    explicit Occupancy(const SeatRing& ring) : _ring(ring) {}

    /// Begins a new list of taken seats, which the model shares, and shows the free seats of such a table.
    void layOut(int tableSize);
    void add(const Ref<UserSeat>& seat);
    void remove(const Ref<UserSeat>& seat);
    void cleanUp();

    [[nodiscard]] const RecordList<UserSeat>& taken() const { return *_sitDownSeatV; }
    /// The first free seat, and the first that holds another player; `Seats::NONE` when there is none.
    [[nodiscard]] int getEmptySeatId() const;
    [[nodiscard]] int getNotEmptySeatId() const;

    void hideAllSitDownButton();
    void showAllSitDownButton();

    void findEmptySeat();
    void hideInviteSeat();
    void forgetInviteSeat();
    /// Keeps one seat on offer for a friend as other players come and go.
    void onOtherSatDown(int seatId);
    void onOtherStoodUp();

private:
    void showUserSeat();

    const SeatRing& _ring;
    std::span<const int> _seatList;
    Ref<RecordList<UserSeat>> _sitDownSeatV = make<RecordList<UserSeat>>();
    /// The seats that serve as sit-down buttons while they are free.
    RecordList<UserSeat> _currentUserSeatV;
    int _inviteFriendSeatID = Seats::NONE;
    bool _isHasEmptySeat = false;
    Timeout _inviteSearch;
};

} // namespace cardora
