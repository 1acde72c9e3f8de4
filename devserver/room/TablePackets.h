#pragma once

#include "devserver/poker/Pots.h"
#include "devserver/room/Seat.h"
#include "devserver/wire/Packet.h"

namespace cardora::devserver {

class Table;

using ExperienceBySeat = std::array<int, MAX_SEATS>;

// The room server's longer messages. One that takes a viewer holds that viewer's hole cards and nobody
// else's.

[[nodiscard]] Packet snapshotPacket(Table& table, const Account& viewer);
[[nodiscard]] Packet extraInfoPacket(Table& table, const Account& viewer);
[[nodiscard]] Packet handStartPacket(Table& table, const std::vector<Seat*>& players, const Account& viewer);
[[nodiscard]] Packet sitDownPacket(const Table& table, const Seat& seat);
/// The cards of the street that the hand has just reached.
[[nodiscard]] Packet streetPacket(const Hand& hand);
[[nodiscard]] Packet gameOverPacket(Table& table, const Hand& hand, const std::vector<Payout>& payouts,
                                    const ExperienceBySeat& experience);
[[nodiscard]] Packet chatPacket(const Table& table, const Account& sender, const QString& text);
[[nodiscard]] Packet emotePacket(const Seat& seat, int emoteId, Chips price = 0);
[[nodiscard]] Packet propPacket(const Seat& thrower, int propId, int targetSeat);

[[nodiscard]] Packet turnFields(const Turn& turn);
[[nodiscard]] Packet potFields(const std::vector<Pot>& pots);
[[nodiscard]] Packet cardFields(std::span<const Card> cards);

} // namespace cardora::devserver
