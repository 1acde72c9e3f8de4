#pragma once

#include "devserver/base/Units.h"

#include <string_view>

namespace cardora::devserver {

class Keeper;
class Table;
class World;
struct Account;
struct SngTier;

/// The fee of the sit-and-go that an account sits in, until the match gives it a place. A restart ends the
/// match with its table, so the fee goes back; a match plays on without the player to the player's place.
/// Either way the tier's port is remembered until the player has been told: the game that comes back to
/// that port asks for the match it had, not for a new one.
struct KnockoutFee {
    static constexpr std::string_view KEPT_AS = "knockoutFee";

    Chips paid = 0;
    /// The tier's port of the match paid for.
    int port = 0;
    /// The tier's port of a match that ended without the player, by a restart or played out while the player
    /// was away, who has not come back to it yet.
    int cutShortAt = 0;
};

void keep(Keeper& keeper, KnockoutFee& fee);

/// The sit-and-go tables: a player who pays a tier's fee sits among bots at the tier's forming table, the
/// last seat fills a moment later and the match begins once the table is full; the places are paid as players
/// go out, the last one left first. A match under way plays to its end whoever watches.
namespace KnockoutTables {

/// The players at the tier's forming table, which opens when there is none.
[[nodiscard]] int waiting(World& world, const SngTier& tier);
/// Null when the player cannot pay the fee.
[[nodiscard]] Table* seat(World& world, int port, const SngTier& tier, Account& account);
/// Pays the fee back to a player who leaves before the match has begun, which then counts as not played.
void withdraw(World& world, Account& account);
/// Pays back the fee of every match that a restart cut short.
void refundInterrupted(World& world);
/// Whether a login to the tier's port is the player's game coming back to a match that ended without it,
/// which is then told that its table is gone instead of paying for a new one; it is told once.
[[nodiscard]] bool isBackAtAMatchCutShort(Account& account, int port);
/// The player looks at the tiers again, so a login that follows is a new sign-up.
void forgetMatchCutShort(Account& account);

} // namespace KnockoutTables

} // namespace cardora::devserver
