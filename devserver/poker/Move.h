#pragma once

#include "devserver/base/Units.h"

#include <limits>

namespace cardora::devserver {

/// What a player wants to do on their turn. The hand makes the nearest legal move of it.
struct Move {
    enum class Kind { Fold, Check, Call, RaiseTo, Stall };

    Kind kind = Kind::Call;
    Chips amount = 0;

    static constexpr Move fold() { return {Kind::Fold}; }
    /// Folds when there is a bet to call.
    static constexpr Move check() { return {Kind::Check}; }
    /// Checks when there is no bet to call.
    static constexpr Move call() { return {Kind::Call}; }
    /// `streetBet` is the player's whole bet in this betting round.
    static constexpr Move raiseTo(Chips streetBet) { return {Kind::RaiseTo, streetBet}; }
    static constexpr Move allIn() { return raiseTo(std::numeric_limits<Chips>::max()); }
    /// Lets the turn's time run out.
    static constexpr Move stall() { return {Kind::Stall}; }
};

} // namespace cardora::devserver
