/*
 * Sells, presents, lists and buys back the gifts of a fixed catalogue, and lets a player wear one.
 * The table GIFTS feeds both the XML that the client reads and the prices, lifetimes and sale
 * values used here, so the two agree. A purchase looks the gift up, takes the payment and only
 * then hands the gift over through the world. Gifts past their end stay with the account, listed
 * apart, until they are sold.
 */
#include "devserver/world/Gifts.h"
#include "devserver/base/Keeper.h"
#include "devserver/features/GiftCatalogue.h"
#include "devserver/features/StoreLedger.h"
#include "devserver/http/Site.h"
#include "devserver/world/Account.h"
#include "devserver/world/World.h"

#include <QDateTime>
#include <QStringList>

#include <cmath>

namespace cardora::devserver {

namespace {

constexpr char CATALOGUE[] = "gifts/catalogue.xml";
constexpr int CHIPS = 1;
constexpr int CURRENCY = 2;
constexpr qint64 DAY = 86'400;
constexpr double SALE_SHARE = 0.3;

constexpr auto BOUGHT = OwnedGift::BOUGHT;
constexpr auto PRESENTED = OwnedGift::PRESENTED;
constexpr auto ACHIEVED = OwnedGift::ACHIEVED;

// The currency says what the price counts: chips for CHIPS, gold for CURRENCY. A price of 0 marks
// a gift that the catalogue lists but that can be neither bought nor presented by a player.
struct CatalogueGift {
    const char* name;
    int currency;
    Chips price;
    int tag;
    const char* badge;
    /// 0 for ever.
    int days;
};

/// By gift id, from 1, beside the pictures of the world's gifts.
constexpr std::array<CatalogueGift, GIFT_COUNT> GIFTS{{
    {"Hoa hồng", CHIPS, 5'000, 3, "2", 7},   {"Bia tươi", CHIPS, 1'000, 5, "", 7},
    {"Cà phê sữa", CHIPS, 2'000, 4, "1", 7}, {"Rượu vang", CHIPS, 20'000, 1, "", 15},
    {"Cocktail", CHIPS, 8'000, 5, "", 7},    {"Bánh kem", CHIPS, 10'000, 3, "1", 7},
    {"Tô phở", CHIPS, 3'000, 2, "", 3},      {"Dưa hấu", CHIPS, 0, 5, "", 7},
    {"Gấu bông", CHIPS, 15'000, 3, "2", 30}, {"Bó hoa", CHIPS, 12'000, 3, "", 15},
    {"Cỏ bốn lá", CHIPS, 6'000, 6, "", 7},   {"Lì xì", CHIPS, 8'888, 3, "1", 7},
    {"Đèn lồng", CHIPS, 6'600, 3, "", 7},    {"Mèo thần tài", CURRENCY, 5, 5, "2", 30},
    {"Rồng vàng", CURRENCY, 50, 1, "2", 30}, {"Nhẫn kim cương", CURRENCY, 20, 1, "", 30},
    {"Kim cương", CURRENCY, 30, 1, "1", 30}, {"Vương miện", CHIPS, 500'000, 1, "2", 0},
    {"Cúp vàng", CURRENCY, 1, 1, "", 0},     {"Siêu xe", CHIPS, 2'000'000, 1, "", 30},
}};

qint64 now(const World& world) {
    return world.calendar.unixTime();
}

// Ids start at 1 and the array at 0, so id 14 is GIFTS[13]. Any id outside the catalogue gives
// null, which callers must check, as ids come straight from requests.
const CatalogueGift* catalogued(int id) {
    return id >= 1 && id <= GIFT_COUNT ? &GIFTS[id - 1] : nullptr;
}

// The test for 0 has to come first, since an endless gift's 0 is smaller than any present time. A
// gift is overdue from the very second of its end.
bool isOverdue(const OwnedGift& gift, const World& world) {
    return gift.expire != 0 && gift.expire <= now(world);
}

// A gift of 7 days ends 604,800 seconds from now. One of 0 days must keep the 0 that stands for no
// end; adding nothing to the present time would make it overdue at once.
qint64 lifetimeEnd(const CatalogueGift& gift, const World& world) {
    return gift.days == 0 ? 0 : now(world) + gift.days * DAY;
}

QByteArray catalogue() {
    QString xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gifts>\n";
    for (int id = 1; id <= GIFT_COUNT; ++id) {
        const CatalogueGift& gift = GIFTS[id - 1];
        // Every other gift leaves its picture to be found by its id.
        const QString picture = id % 2 == 0 ? QString("<i>%1</i>").arg(id) : QString();
        // Each arg fills the lowest-numbered marker still left, so the calls must stand in the
        // order of %1 to %8.
        xml += QString("  <a><b>%1</b><c>%2</c><d>%3</d><e>%4</e><f>%5</f><g>%6</g><h>%7</h>%8</a>\n")
                   .arg(id)
                   .arg(gift.name)
                   .arg(gift.currency)
                   .arg(gift.price)
                   .arg(gift.tag)
                   .arg(gift.badge)
                   .arg(gift.days)
                   .arg(picture);
    }
    return (xml + "</gifts>\n").toUtf8();
}

Value describe(const OwnedGift& gift) {
    return Value::object({{"id", gift.id},
                          {"desc", gift.desc},
                          {"type", gift.type},
                          {"expire", gift.expire},
                          {"time", gift.expire == 0 ? 0 : gift.expire - DAY}});
}

// Puts each gift into exactly one list. Being overdue is tested first, so an achieved gift past
// its end still goes to "c". A gift without an end goes to "b" however it was come by, such as a
// bought gift 18, whose lifetime is 0 days.
Value ownedGifts(const Call& call) {
    Value current = Value::array();
    Value achieved = Value::array();
    Value overdue = Value::array();
    for (const OwnedGift& gift : call.account.gifts()) {
        Value& list = isOverdue(gift, call.world)                 ? overdue
                      : gift.type == ACHIEVED || gift.expire == 0 ? achieved
                                                                  : current;
        list.append(describe(gift));
    }
    return Value::object({{"a", current}, {"b", achieved}, {"c", overdue}, {"time", now(call.world)}});
}

/// Takes the price of that many gifts from the payer; false when it cannot pay.
bool charge(World& world, Account& payer, const CatalogueGift& gift, int count) {
    const Chips total = gift.price * count;
    // Gold is charged as goods and the new balance is pushed afterwards; the charge in chips is
    // itself told to inform the client.
    if (gift.currency == CURRENCY) {
        if (!world.chargeGoods(payer, World::Good::Gold, total))
            return false;
        world.pushBalance(payer);
        return true;
    }
    return world.chargeMoney(payer, total, World::Tell::Client);
}

Value buy(const Call& call) {
    const int id = call.form.integer("id");
    const CatalogueGift* gift = catalogued(id);
    // The answer -1 means that the gift is not for sale, 0 that the player cannot pay for it.
    if (!gift || gift->price == 0)
        return result(-1);
    if (!charge(call.world, call.account, *gift, 1))
        return result(0);
    call.world.giveGift(call.account, {id, "", BOUGHT, lifetimeEnd(*gift, call.world)}, World::Party::House);
    return result(1);
}

// Checks the whole list and pays for it in one charge before any gift moves: gift 1 for three
// receivers costs 15,000 chips. A uid that is named twice is paid for twice and receives two
// gifts.
Value present(const Call& call) {
    const int id = call.form.integer("id");
    const CatalogueGift* gift = catalogued(id);
    std::vector<Account*> receivers;
    for (const QString& uid : call.form.text("list").split(',', Qt::SkipEmptyParts)) {
        Account* receiver = call.world.account(uid.toInt());
        // A list that names somebody unknown is refused whole, rather than charged for part of it.
        if (!receiver)
            return result(-1);
        receivers.push_back(receiver);
    }
    if (!gift || gift->price == 0 || receivers.empty())
        return result(-1);
    if (!charge(call.world, call.account, *gift, int(receivers.size())))
        return result(0);
    for (Account* receiver : receivers) {
        const qint64 lifetime = lifetimeEnd(*gift, call.world);
        // Players may name themselves; their own gift is then entered as a bought one, with no
        // sender.
        if (receiver == &call.account)
            call.world.giveGift(call.account, {id, "", BOUGHT, lifetime}, World::Party::House);
        else
            call.world.passGift(call.account, *receiver, {id, call.account.nick, PRESENTED, lifetime});
    }
    return result(1);
}

/// Only a gift that the player owns and that is still current can be worn.
Value wear(const Call& call) {
    const int id = call.form.integer("id");
    const auto& gifts = call.account.gifts();
    const bool owns = std::ranges::any_of(
        gifts, [&](const OwnedGift& gift) { return gift.id == id && !isOverdue(gift, call.world); });
    if (!owns)
        return QString("0");
    call.account.giftId = id;
    return QString("1");
}

// Rounds down to whole chips: gift 12 at 8,888 gives 2,666. Gold is turned into chips before the
// rounding, since the share of gift 19, 0.3 gold, would otherwise fall to nothing.
Chips saleValue(int id) {
    const CatalogueGift* gift = catalogued(id);
    if (!gift)
        return 0;
    const double share = double(gift->price) * SALE_SHARE;
    return Chips(std::floor(gift->currency == CURRENCY ? share * double(CHIPS_PER_GOLD) : share));
}

// Takes entries of the form "id:type" and sells overdue gifts only. An entry that matches none is
// passed over, and the answer is 0 only if nothing at all was sold.
Value sell(const Call& call) {
    const auto& gifts = call.account.gifts();
    Chips credit = 0;
    int sold = 0;
    for (const QString& entry : call.form.text("id").split(',', Qt::SkipEmptyParts)) {
        const int id = entry.section(':', 0, 0).toInt();
        const QString type = entry.section(':', 1);
        // Searches afresh for each entry, because taking a gift out changes the vector and its
        // iterators. An entry given twice therefore sells two gifts, if the account has two that
        // match.
        const auto found = std::ranges::find_if(gifts, [&](const OwnedGift& gift) {
            return gift.id == id && gift.type == type && isOverdue(gift, call.world);
        });
        if (found == gifts.end())
            continue;
        call.world.takeGift(call.account, found);
        credit += saleValue(id);
        ++sold;
    }
    if (sold == 0)
        return result(0);
    call.world.changeMoney(call.account, credit, World::Party::House, World::Tell::Client);
    return result(1);
}

} // namespace

// Charges nobody, and does nothing for an id outside the catalogue. Unlike a player's present, it
// also accepts a gift whose price is 0.
void presentGift(World& world, Account& account, int id, const QString& from) {
    if (const CatalogueGift* gift = catalogued(id))
        world.giveGift(account, {id, from, PRESENTED, lifetimeEnd(*gift, world)}, World::Party::House);
}

void addGifts(Site& site) {
    // The XML is built once, at this call, which is enough because GIFTS is constant.
    site.loginField("GIFT_ROOT", site.file(CATALOGUE, catalogue()));
    site.operation("user/getUserGiftNew", ownedGifts);
    site.operation("shop/pay", buy);
    site.operation("shop/present", present);
    site.operation("shop/setHeadGift", wear);
    site.operation("shop/sell", sell);
}

} // namespace cardora::devserver
