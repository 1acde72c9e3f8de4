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
/// match with its table, so the fee goes back.
struct KnockoutFee {
    static constexpr std::string_view KEPT_AS = "knockoutFee";

    Chips paid = 0;
};

void keep(Keeper& keeper, KnockoutFee& fee);

/// The sit-and-go tables: a player who pays a tier's fee sits among bots at the tier's forming table, the
/// last seat fills a moment later and the match begins once the table is full; the places are paid as players
/// go out, the last one left first.
namespace KnockoutTables {

/// The players at the tier's forming table, which opens when there is none.
[[nodiscard]] int waiting(World& world, const SngTier& tier);
/// Null when the player cannot pay the fee.
[[nodiscard]] Table* seat(World& world, int port, const SngTier& tier, Account& account);
/// Pays the fee back to a player who leaves before the match has begun, which then counts as not played.
void withdraw(World& world, Account& account);
/// Pays back the fee of every match that a restart cut short.
void refundInterrupted(World& world);

} // namespace KnockoutTables

} // namespace cardora::devserver
