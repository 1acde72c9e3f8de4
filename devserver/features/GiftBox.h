#pragma once

#include <QString>

#include <string_view>
#include <vector>

namespace cardora::devserver {

class Keeper;
struct Account;
class World;

struct OwnedGift {
    /// How it was come by.
    static constexpr char BOUGHT[] = "1";
    static constexpr char PRESENTED[] = "3";
    static constexpr char ACHIEVED[] = "4";

    int id = 0;
    /// The sender's nick; empty for one the player bought.
    QString desc;
    QString type;
    /// Seconds since 1970; 0 for ever.
    qint64 expire = 0;
};

/// The gifts that an account owns, bought, presented or won; a new account owns none.
struct GiftBox {
    static constexpr std::string_view KEPT_AS = "gifts";

    std::vector<OwnedGift> gifts;
};

void keep(Keeper& keeper, GiftBox& box);

GiftBox& giftBoxOf(Account& account);

/// Puts a gift of the catalogue into the account's box, from that sender, for the gift's own lifetime.
void presentGift(World& world, Account& account, int id, const QString& from);

} // namespace cardora::devserver
