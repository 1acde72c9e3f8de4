#pragma once

#include "devserver/base/Units.h"

namespace cardora::devserver {

class Table;
class Chance;
class World;
struct Account;
struct TableRules;

/// What the sit-and-go and tournament tables share: the table that a player is seated at, opened among bots
/// when none has a free seat, and the blinds that rise once a match has begun.
namespace MatchOpening {

/// The chips that every player of a match starts with.
constexpr Chips MATCH_CHIPS = 3'000;

/// The house's players at a table that has just opened leave these seats free.
constexpr int FREE_SEATS_AT_OPENING = 2;
[[nodiscard]] constexpr int housePlayersAt(int seats) {
    return seats - FREE_SEATS_AT_OPENING;
}
/// The dice for the tables that the clock opens, apart from the world's.
[[nodiscard]] Chance& clockDice(World& world);
/// One of the house's players, drawn with those dice, who sits down at the match's table.
[[nodiscard]] Account& addHousePlayer(World& world, Table& table, Chance& dice);
/// A table opened among bots drawn with the world's dice or those given, with a few seats left free. It
/// deals no hand before `begin`.
[[nodiscard]] Table* openTable(World& world, TableRules rules, Chance* dice = nullptr);
/// The match begins at the table: its first hand is dealt.
void begin(Table& table);
/// A table of that kind at which a seat is free, or a new one.
[[nodiscard]] Table* tableOf(World& world, const TableRules& rules, int port);
/// The first free seat's id; -1 when the table is full.
[[nodiscard]] int freeSeat(Table& table);
/// Doubles the table's blinds every few minutes, a few times, while it plays, and tells its players.
void raiseBlindsLater(World& world, int tableId, int command);

} // namespace MatchOpening

} // namespace cardora::devserver
