#pragma once

#include "devserver/base/Units.h"
#include "devserver/poker/Card.h"

#include <deque>
#include <string_view>

namespace cardora::devserver {

class Keeper;
class Connection;
class PacketReader;
class World;

/// The slot machine behind the slot link: it takes the stake, deals five cards and pays by the hand.
struct SlotMachine {
    static constexpr std::string_view KEPT_AS = "slotMachine";

    /// The lines that the next spins deal, in order; then random ones.
    std::deque<Cards> forcedLines{};
    int spins = 0;
    int refusals = 0;
};

void keep(Keeper& keeper, SlotMachine& machine);

/// What a hand pays, as a multiple of the stake; 0 for a high card.
[[nodiscard]] Chips slotMultiple(const Cards& line);

/// Answers one spin request: the stake, the win, the five cards and the money; or a refusal when the stake
/// is more than the player has.
void spinSlot(World& world, Connection& connection, PacketReader body);

} // namespace cardora::devserver
