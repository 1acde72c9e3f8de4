#pragma once

namespace cardora {

/// The seat that the player has taken, or `Seats::NONE`.
[[nodiscard]] int ownSeatId();

/// False for every id while the player stands.
[[nodiscard]] bool isOwnSeat(int seatId);

/// Whether the player takes part in the running hand. Only the table knows, so it supplies the answer.
[[nodiscard]] bool isSelfInGame();
void supplySelfInGame(bool (*query)());

} // namespace cardora
