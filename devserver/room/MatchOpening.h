#pragma once

#include "devserver/base/Units.h"

namespace cardora::devserver {

class Table;
class World;
struct TableRules;

/// What the sit-and-go and tournament tables share: the table that a player is seated at, opened among bots
/// when none has a free seat, and the blinds that rise once a match has begun.
namespace MatchOpening {

/// The chips that every player of a match starts with.
constexpr Chips MATCH_CHIPS = 3'000;

/// A table opened among bots, with a few seats left free.
[[nodiscard]] Table* openTable(World& world, TableRules rules);
/// A table of that kind at which a seat is free, or a new one.
[[nodiscard]] Table* tableOf(World& world, const TableRules& rules, int port);
/// The first free seat's id; -1 when the table is full.
[[nodiscard]] int freeSeat(Table& table);
/// Doubles the table's blinds every few minutes, a few times, while it plays, and tells its players.
void raiseBlindsLater(World& world, int tableId, int command);

} // namespace MatchOpening

} // namespace cardora::devserver
