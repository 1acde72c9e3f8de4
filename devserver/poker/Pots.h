#pragma once

#include "devserver/poker/Hand.h"
#include "devserver/poker/HandRank.h"

namespace cardora::devserver {

/// A share of the gathered bets and who may win it.
struct Pot {
    Chips amount = 0;
    /// The seats that can win it, clockwise from the button.
    std::vector<int> contenders{};
};

/// What one winner takes from a pot, and with which hand.
struct Winner {
    int seat = 0;
    Chips prize = 0;
    HandType type = HandType::Unshown;
    /// The winning five; none without a showdown.
    Cards cards{};
};

/// One pot as it is shared out at the hand's end.
struct Payout {
    Chips amount = 0;
    std::vector<Winner> winners{};
};

/// The gathered bets, main pot first. A bet that nobody called is a pot with one contender.
[[nodiscard]] std::vector<Pot> potsOf(const Hand& hand);

/// Who gets each pot of a finished hand. Odd chips go to the winners nearest the button's left.
[[nodiscard]] std::vector<Payout> payoutsOf(const Hand& hand);

/// A player's hole cards with the board so far.
[[nodiscard]] Cards cardsOf(const Hand& hand, int seat);

} // namespace cardora::devserver
