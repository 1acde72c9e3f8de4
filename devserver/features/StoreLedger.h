#pragma once

#include "devserver/base/Units.h"
#include "devserver/world/Ledger.h"

#include <QString>

#include <optional>
#include <set>

namespace cardora::devserver {

class Keeper;

class World;
struct Account;

/// The kinds of goods that the store sells, by the page type of its requests.
enum class StoreKind { Chips = 1, Gold = 2, Props = 3, Vip = 4 };

/// What one gold is worth in chips wherever the two meet: the store's first packs of chips and of gold sell
/// them at this rate for the same money, and an expired gift priced in gold sells back by it. The game
/// reckons that sale with the currency multiple, so a gold is worth one multiple.
inline constexpr Chips CHIPS_PER_GOLD = CURRENCY_MULTIPLE;

/// The app-store orders that the pay CGI has credited, each once, over all accounts.
[[nodiscard]] const std::set<QString>& deliveredOrders(World& world);

/// Gives the VIP card of that id from the side that pays it, as a purchase or a prize does: its grade, unless
/// a higher one is held, and the card among the props.
void grantVipCard(World& world, Account& account, int card, Party from);

/// The extra in per cent on the day's login chips that a VIP grade brings, as the store's card announces it;
/// 0 below the first grade.
[[nodiscard]] int vipLoginBonus(int grade);

/// What the store calls one of its props or VIP cards and how it describes it, for the other channels that
/// sell it; empty for an id that it does not sell.
struct StoreItemText {
    QString name;
    QString desc;
};
[[nodiscard]] StoreItemText storeItemText(bool isVipCard, int id);

/// What the store's catalogue gives for a prop or a VIP card of that id; 0 for an id that it does not sell.
[[nodiscard]] double storeItemAmount(bool isVipCard, int id);

/// The extra in per cent that the store gives the account on chips or gold of that product id, as the
/// store's rows work it out from what the login and the offer announced: the row's own extra when it gives
/// one, else the item discount; raised by a running offer on the product. Never below 0.
[[nodiscard]] int storeExtra(World& world, Account& account, StoreKind kind, int id,
                             std::optional<int> ownExtra = std::nullopt);

/// The ids of the chips and gold of every channel, which the offer after a relief names.
[[nodiscard]] std::set<int> offeredProductIds();
/// The ids of the chips and gold rows that the local channels sell.
[[nodiscard]] std::set<int> localPayProductIds();

/// The extra in per cent that the login announces for chips or gold of that product id: its own entry,
/// else that of its kind.
[[nodiscard]] int announcedItemDiscount(StoreKind kind, int id);

/// The largest extra that a row of a local channel gives, which the login announces.
[[nodiscard]] int largestLocalPayExtra();

/// The amount with that extra, rounded as the store's rows write it: chips down, gold up.
[[nodiscard]] qint64 withExtra(StoreKind kind, double num, int extra);

/// One purchase of any channel: what it gives and what it cost. Props and VIP cards give what the
/// catalogue holds under their id, chips and gold the amount with its extra.
struct StorePurchase {
    QString order;
    StoreKind kind = StoreKind::Chips;
    int id = 0;
    double num = 0;
    int extra = 0;
    /// In dong.
    qint64 price = 0;
    /// How the purchase is named in the history, for goods without an amount of their own.
    QString name;
};

/// A purchase that waits for its payment outlives a restart.
void keep(Keeper& keeper, StorePurchase& purchase);

/// Writes an order that waits for its payment into the history, as waiting, so that a player who
/// left it open finds it there.
void noteOpenOrder(World& world, Account& account, const StorePurchase& purchase);

/// Credits the goods, tells the client its new balances and writes the purchase into the history, in the
/// place of its open order.
void deliverPurchase(World& world, Account& account, const StorePurchase& purchase);

/// The goods in the store's own words, as a payment page lists them: "55.000 chip", "5 Vàng", a card's name.
[[nodiscard]] QString goodsWords(const StorePurchase& purchase);

} // namespace cardora::devserver
