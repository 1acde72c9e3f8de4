#pragma once

#include "devserver/base/Units.h"
#include "devserver/poker/Card.h"

#include <QString>

#include <string_view>
#include <vector>

namespace cardora::devserver {

class Keeper;
struct Account;
class World;

/// The lucky pot that the tables' tickets fill, and the prizes it has paid, the newest last: a winner claims
/// his own once.
struct LuckyPot {
    static constexpr std::string_view KEPT_AS = "luckyPot";
    /// What the house puts in to open the pot.
    static constexpr Chips OPENING_STAKE = 10'000'000;

    struct Prize {
        qint64 id;
        Uid uid;
        QString name;
        QString picture;
        Chips money;
        int handType;
        Cards cards;
        bool isClaimed = false;
        /// Seconds of Unix time on the servers' calendar.
        qint64 time = 0;
    };

    Chips pool = OPENING_STAKE;
    std::vector<Prize> prizes{};
    qint64 nextId = 1;
};

void keep(Keeper& keeper, LuckyPot& pot);

/// Adds a sale to the pool, and tells everybody the new amount.
void sellLuckyPotTicket(World& world, Chips price);

/// Tells everybody the pool as it stands, as when somebody comes to a table that sells the tickets.
void tellLuckyPotPool(World& world);

/// Pays the account its share for a hand of that type and tells everybody; the prize waits to be claimed.
void winLuckyPot(World& world, Account& account, int handType, const Cards& cards);

} // namespace cardora::devserver
