#pragma once

namespace cardora {

/// The sets of three controls that the action bar shows.
enum class BarCase {
    /// Check, fold and raise, all disabled.
    Disabled,
    /// The player's turn, with nothing to call.
    CanCheck,
    /// The player's turn, and a call takes all the seat's chips.
    CallIsAllIn,
    /// The player's turn, with a bet to call.
    MustCall,
    /// Another seat's turn: the automatic actions.
    Waiting,
    /// The same, once another seat has bet more than the player.
    WaitingBehind,
};

/// What the player has ticked, to be done when the turn comes. The values are the boxes' places in their
/// group.
enum AutoAction : int {
    AUTO_NOTHING = -1,
    AUTO_CHECK_SELECTED,
    AUTO_CHECK_OR_FOLD_SELECTED,
    AUTO_CALL_ANY_SELECTED,
    AUTO_CALL_SELECTED,
};

} // namespace cardora
