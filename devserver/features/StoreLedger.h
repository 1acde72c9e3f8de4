#pragma once

#include <QString>

#include <set>

namespace cardora::devserver {

class World;
struct Account;

/// The app-store orders that the pay CGI has credited, each once, over all accounts.
[[nodiscard]] const std::set<QString>& deliveredOrders(World& world);

/// Gives the VIP card of that id, as a purchase or a prize does: its grade, unless a higher one is held, and
/// the card among the props.
void grantVipCard(World& world, Account& account, int card);

/// What the store calls one of its props or VIP cards and how it describes it, for the other channels that
/// sell it; empty for an id that it does not sell.
struct StoreItemText {
    QString name;
    QString desc;
};
[[nodiscard]] StoreItemText storeItemText(bool isVipCard, int id);

} // namespace cardora::devserver
