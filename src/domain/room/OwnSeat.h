#pragma once

namespace cardora {

/// The seat that the player has taken, or `Seats::NONE`.
[[nodiscard]] int ownSeatId();

/// False for every id while the player stands.
[[nodiscard]] bool isOwnSeat(int seatId);

} // namespace cardora
