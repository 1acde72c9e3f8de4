#pragma once

namespace cardora::devserver {

class Table;
class World;
struct Account;
struct SngTier;

/// The sit-and-go tables: a player who pays a tier's fee sits among bots, the last seat fills a moment later
/// and the match begins; the places are paid as players go out, the last one left first.
namespace KnockoutTables {

/// Null when the player cannot pay the fee.
[[nodiscard]] Table* seat(World& world, int port, const SngTier& tier, Account& account);

} // namespace KnockoutTables

} // namespace cardora::devserver
