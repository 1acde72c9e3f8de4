#pragma once

namespace cardora::devserver {

class Table;
class World;
struct Account;
struct SngTier;

/// The sit-and-go tables: a player who pays a tier's fee sits among bots at the tier's forming table, the
/// last seat fills a moment later and the match begins once the table is full; the places are paid as players
/// go out, the last one left first.
namespace KnockoutTables {

/// The players at the tier's forming table, which opens when there is none.
[[nodiscard]] int waiting(World& world, const SngTier& tier);
/// Null when the player cannot pay the fee.
[[nodiscard]] Table* seat(World& world, int port, const SngTier& tier, Account& account);

} // namespace KnockoutTables

} // namespace cardora::devserver
