#pragma once

#include <QtGlobal>
#include <optional>

namespace cardora {

/// The seat that the player has taken, or `Seats::NONE`.
[[nodiscard]] int ownSeatId();

/// False for every id while the player stands.
[[nodiscard]] bool isOwnSeat(int seatId);

/// Whether the player takes part in the running hand. Only the table knows, so it supplies the answer.
[[nodiscard]] bool isSelfInGame();
void supplySelfInGame(bool (*query)());

/// The stack of the own seat at a cash table that the player's money counts, as the table shows it; nothing
/// while the player holds no such seat. The table supplies it too.
[[nodiscard]] std::optional<qint64> countedOwnStack();
void supplyCountedOwnStack(std::optional<qint64> (*query)());

} // namespace cardora
