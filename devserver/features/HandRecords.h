#pragma once

#include "devserver/base/Units.h"
#include "devserver/poker/Hand.h"
#include "devserver/poker/HandRank.h"

namespace cardora::devserver {

struct Account;
class World;

/// What one hand was to one of its players, as the profile's statistics and achievements count it.
struct HandOutcome {
    bool isWin = false;
    /// The chips that the hand moved to the player, less what the player put in.
    Chips won = 0;
    /// The last street that the player saw, and whether the hand was shown down with the player in it.
    Street reached = Street::PreFlop;
    bool isShowdown = false;
    /// The player's hand at a showdown that the player won; `Unshown` otherwise.
    HandType winningType = HandType::Unshown;
    bool wasAllIn = false;
    int seats = 0;
};

/// The kinds of move that the statistics count.
enum class CountedMove { Fold, Check, Call, Raise, AllIn };

/// Counts a finished hand into the player's statistics of the day and moves the achievements that it reaches.
void recordHand(World& world, Account& account, const HandOutcome& outcome);

/// Counts a move into the player's statistics of the day.
void recordMove(World& world, Account& account, CountedMove move);

} // namespace cardora::devserver
