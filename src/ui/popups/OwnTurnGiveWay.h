#pragma once

#include "platform/core/Callback.h"

namespace cardora {

class PopUp;

/// Calls `close` whenever the player's own turn comes at the table while `popUp` is open, for as long as it
/// lives: a pop-up that only shows something, as a player's card or a prize does, never holds the player
/// while the turn runs out under it. The tap or back key that comes a moment after it left was on its way to
/// it, and does nothing.
void giveWayToTheOwnTurn(PopUp& popUp, const Callback<>& close);

} // namespace cardora
