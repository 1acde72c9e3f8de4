#pragma once

#include "devserver/base/Scheduler.h"
#include "devserver/poker/Card.h"
#include "devserver/poker/Move.h"

#include <deque>

namespace cardora::devserver {

struct Account;

inline constexpr int MAX_SEATS = 9;

enum class Lotto { None, NextHand, EveryHand };

/// A taken seat.
struct Seat {
    int id = 0;
    Account* account = nullptr;
    Chips chips = 0;
    Chips buyIn = 0;
    /// The cards of the running or the last hand.
    HoleCards cards{};
    /// From the deal to the end of the hand, folded or not.
    bool isInHand = false;
    bool buysInAgain = false;
    bool standsAfterHand = false;
    Lotto lotto = Lotto::None;
    /// Whether a lucky-pot ticket was bought for the running hand.
    bool holdsTicket = false;
    /// From a turn that the player let run out to the next move or return.
    bool isAway = false;
    /// At a cash table, runs while the player is away and gives the seat up at its end.
    Alarm givingUp{};
    /// A bot's next moves. A scripted bot checks or calls once they are used up; any other thinks for itself.
    std::deque<Move> moves{};
    bool isScripted = false;
};

} // namespace cardora::devserver
