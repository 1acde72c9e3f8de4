#pragma once

#include "devserver/world/World.h"

#include <QString>

#include <algorithm>
#include <string_view>
#include <vector>

namespace cardora::devserver {

class Keeper;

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

/// The gifts that an account owns, bought, presented or won; a new account owns none. A gift comes and goes
/// only by the ledger's entry of it.
class GiftBox {
public:
    static constexpr std::string_view KEPT_AS = "gifts";

    [[nodiscard]] const std::vector<OwnedGift>& gifts() const { return _gifts; }
    /// How many gifts of that id it holds, which the ledger is told with each move of one.
    [[nodiscard]] qint64 held(int id) const { return std::ranges::count(_gifts, id, &OwnedGift::id); }
    /// Takes in the gift that the entry enters, one of its id.
    void add(OwnedGift gift, const World::Entry& entry);
    /// Gives up the gift that the entry takes out, one of its id.
    void remove(std::vector<OwnedGift>::const_iterator gift, const World::Entry& entry);

private:
    friend void keep(Keeper& keeper, GiftBox& box);

    std::vector<OwnedGift> _gifts{};
};

void keep(Keeper& keeper, GiftBox& box);

GiftBox& giftBoxOf(Account& account);

/// Puts a gift of the catalogue into the account's box, from that sender, for the gift's own lifetime.
void presentGift(World& world, Account& account, int id, const QString& from);

} // namespace cardora::devserver
