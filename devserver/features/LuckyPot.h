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

/// The lucky pot that the tables' tickets fill, and the prizes it has paid: a winner claims his own once.
struct LuckyPot {
    static constexpr std::string_view KEPT_AS = "luckyPot";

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
    /// Earlier winners at other tables, long claimed; the newest last.
    std::vector<Prize> prizes{
        {8001, 70'512, "Hoàng Long", "7", 1'480'000, 9, {1038, 782, 526, 270, 1036}, true},
        {8002,
         70'877,
         "Mai Anh Thư - cô gái may mắn nhất phố cổ Hà Nội",
         "16",
         4'200'500,
         10,
         {776, 777, 778, 779, 780},
         true},
        {8003, 71'204, "Tuấn Kiệt", "", 980'000, 9, {525, 269, 781, 1037, 1028}, true},
    };
    qint64 nextId = 9001;
};

void keep(Keeper& keeper, LuckyPot& pot);

/// Adds a sale to the pool, and tells everybody the new amount.
void sellLuckyPotTicket(World& world, Chips price);

/// Tells everybody the pool as it stands, as when somebody comes to a table that sells the tickets.
void tellLuckyPotPool(World& world);

/// Pays the account its share for a hand of that type and tells everybody; the prize waits to be claimed.
void winLuckyPot(World& world, Account& account, int handType, const Cards& cards);

} // namespace cardora::devserver
