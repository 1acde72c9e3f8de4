#pragma once

#include "devserver/base/Units.h"
#include "devserver/poker/Card.h"

#include <QString>

#include <vector>

namespace cardora::devserver {

struct Account;
class World;

/// The lucky pot that the tables' tickets fill, and the prizes it has paid: a winner claims his own once.
struct LuckyPot {
    struct Prize {
        qint64 id;
        Uid uid;
        QString name;
        QString picture;
        Chips money;
        int handType;
        Cards cards;
        bool isClaimed = false;
    };

    Chips pool = 12'345'678;
    std::vector<Prize> prizes{};
    qint64 nextId = 9001;
};

/// Adds a sale to the pool, and tells everybody the new amount.
void sellLuckyPotTicket(World& world, Chips price);

/// Pays the account its share for a hand of that type and tells everybody; the prize waits to be claimed.
void winLuckyPot(World& world, Account& account, int handType, const Cards& cards);

} // namespace cardora::devserver
