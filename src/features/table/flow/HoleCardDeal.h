#pragma once

#include "domain/room/Seats.h"
#include "framework/task/LoginTime.h"

#include <vector>

namespace cardora {

/// Deals the hole cards one by one, twice round the table from the small blind.
class HoleCardDeal : public Owner {
public:
    HoleCardDeal();

    /// The seats of the hand, in the order in which they are served.
    void setSeats(std::vector<int> seatIds) { _seatIds = std::move(seatIds); }
    void setSmallBlindUserSeatId(int seatId) { _smallBlindUserSeatId = seatId; }

    void dealHandCard();
    void stop() { _dealCardTimer.reset(); }

private:
    void dealCardTimerHandler();

    std::vector<int> _seatIds;
    int _smallBlindUserSeatId = Seats::NONE;
    std::size_t _firstSeat = 0;
    std::size_t _cardsDealt = 0;
    Timer _dealCardTimer;
};

} // namespace cardora
