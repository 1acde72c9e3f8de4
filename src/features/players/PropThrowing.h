#pragma once

#include "platform/core/Callback.h"

namespace cardora {

/// The steps of throwing a prop, be it at a player or at the dealer.
namespace PropThrowing {

/// A count that is not known yet is none.
[[nodiscard]] bool hasStock();

/// Tells the server of the throw, and starts the flight on this screen without waiting for an answer.
void throwAt(int seatId, int hddjId);

/// The flight alone, from the player's seat.
void showFlight(int seatId, int hddjId);

void reportStanding(int hddjId);

/// Asks a player without stock whether to buy some, and calls back once the store has been opened.
void offerStore(int hddjId, const Callback<>& onStoreOpened);

} // namespace PropThrowing

} // namespace cardora
