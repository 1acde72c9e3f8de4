#pragma once

#include "platform/core/Callback.h"

namespace cardora {

class Owner;

/// Calls `close` whenever the player's own turn comes at the table, for as long as `owner` lives: a pop-up
/// that only shows something, as a player's card or a prize does, never holds the player while the turn runs
/// out under it.
void giveWayToTheOwnTurn(Owner& owner, const Callback<>& close);

} // namespace cardora
