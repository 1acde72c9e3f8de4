/*
 * Sells the store's goods: it publishes the products as XML, credits signed receipts and keeps
 * each account's purchase history. One catalogue, built on first use, serves the pay XML, the
 * lookup of a receipt's product and the texts and amounts that other channels ask for. A receipt
 * passes from deliver, which checks its signature and records its order, to deliverPurchase, which
 * credits the goods, pushes the balances and writes the history. The recorded orders lie in the
 * world's state and span all accounts, while a history lies in the state of its own account.
 */
#include "devserver/base/ChipsText.h"
#include "devserver/base/Keeper.h"
#include "devserver/features/ReliefOffer.h"
#include "devserver/features/StoreLedger.h"
#include "devserver/features/TaskBook.h"
#include "devserver/http/Site.h"
#include "platform/core/StandInStore.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <set>

namespace cardora::devserver {

namespace {

constexpr QLatin1String PAY_CGI{"pay.php"};
constexpr int PAY_CENTER_ON = 1;
/// The length of a key that the run makes itself.
constexpr int STORE_KEY_BYTES = 32;

/// The server's result codes of a delivery.
constexpr int DELIVERED = 0;
constexpr int ALREADY_DELIVERED = 1;
// The negative codes refuse a receipt before its order is recorded, so the same order can still be
// delivered later.
constexpr int UNREADABLE = -1;
constexpr int UNKNOWN_PRODUCT = -2;
constexpr int FORGED = -3;

// Finer than StoreKind: three of these fall under StoreKind::Props, and creditItem needs the
// difference to pick the prop that it adds.
enum class Goods { Chips, Gold, Throwables, SmallLoudspeakers, BigLoudspeakers, VipCard };

/// The extra amount in per cent that the store announces for each product: by its id ("item<id>"), else
/// by its kind; every channel pays it, as the store's rows show it.
const Value& announcedDiscounts() {
    static const Value discounts = Value::object({{"discount", 10}, {"item3", 15}, {"chipDiscount", 10}});
    return discounts;
}

/// A group of the pay configuration: its element names and the stem of its products' app-store ids.
struct Group {
    const char* name;
    const char* element;
    const char* sku;
};

constexpr Group CHIPS{"chips", "chip", "vn.cardora.chips."};
constexpr Group MIRRUNS{"mirruns", "mirrun", "vn.cardora.gold."};
constexpr Group PROPS{"props", "prop", "vn.cardora.prop."};
constexpr Group CARDS{"cards", "card", "vn.cardora.vip."};

/// One product of the pay configuration, as the server credits it.
struct Product {
    // Points at one of the four constants above. The code compares this address and not the names,
    // so a copy of a Group would count as another group.
    const Group* group;
    int id;
    QString name;
    // The amount before any extra for chips and gold, the number of pieces for props, and the
    // grade for a VIP card.
    double num;
    Goods goods;
    QString desc;
    const char* img = "";

    // The stem ends in a dot and the id follows: the second gold pack is "vn.cardora.gold.2". A
    // receipt names its product in this form.
    [[nodiscard]] QString pid() const { return group->sku + QString::number(id); }
    [[nodiscard]] qint64 price() const { return listedPrice(pid()).value_or(0); }
    // A card is told by its group and the rest by their goods; whatever is neither chips, gold nor
    // a card counts as a prop.
    [[nodiscard]] StoreKind kind() const {
        return goods == Goods::Chips  ? StoreKind::Chips
               : goods == Goods::Gold ? StoreKind::Gold
               : group == &CARDS      ? StoreKind::Vip
                                      : StoreKind::Props;
    }
};

/// A VIP card: its metal, the grade it gives and its bonus on the login reward in per cent.
struct VipCard {
    int id;
    const char* metal;
    int grade;
    int bonus;
};

// The id serves twice: as the product's id in the catalogue and as the prop that grantVipCard adds
// to the account.
constexpr std::array VIP_CARDS{VipCard{1, "Đồng", 1, 5}, VipCard{6, "Bạc", 2, 10}, VipCard{7, "Vàng", 3, 20},
                               VipCard{8, "Kim Cương", 4, 30}};

// The rows of a group must stay together, since payConfiguration opens a new group element
// whenever the group changes from one row to the next.
std::vector<Product> makeCatalogue() {
    std::vector<Product> products{
        {&CHIPS, 1, "Túi chip nhỏ", 100'000, Goods::Chips, {}, "101"},
        {&CHIPS, 2, "Túi chip", 250'000, Goods::Chips, {}, "102"},
        {&CHIPS, 3, "Hộp chip", 600'000, Goods::Chips, {}, "103"},
        {&CHIPS, 4, "Rương chip", 1'300'000, Goods::Chips, {}, "104"},
        {&CHIPS, 5, "Kho chip", 2'800'000, Goods::Chips, {}, "105"},
        {&CHIPS, 6, "Kho chip lớn", 7'500'000, Goods::Chips, {}, "105"},
        {&MIRRUNS, 1, "Túi vàng", 10, Goods::Gold, {}, "106"},
        {&MIRRUNS, 2, "Hũ vàng", 55, Goods::Gold, {}, "108"},
        {&MIRRUNS, 3, "Rương vàng", 120, Goods::Gold, {}, "110"},
        {&PROPS, 20, "10 quả cà chua", 10, Goods::Throwables,
         "◆ Ném vào người chơi khác để trêu đùa. ◆ Dùng được ở mọi bàn chơi."},
        {&PROPS, 21, "30 bông hồng", 30, Goods::Throwables,
         "◆ Tặng hoa cho người chơi bạn quý. ◆ Mỗi lần ném dùng một bông."},
        {&PROPS, 24, "50 quả bom", 50, Goods::Throwables,
         "◆ Một tiếng nổ vui nhộn giữa bàn. ◆ Dùng được ở mọi bàn chơi."},
        {&PROPS, 31, "10 loa nhỏ", 10, Goods::SmallLoudspeakers,
         "◆ Gửi lời nhắn tới mọi người trong sảnh. ◆ Mỗi loa dùng một lần."},
        {&PROPS, 33, "5 loa lớn", 5, Goods::BigLoudspeakers,
         "◆ Lời nhắn hiện nổi bật trên mọi màn hình. ◆ Mỗi loa dùng một lần."},
    };
    // The cards come from their own table, so that the bonus in a card's text and the one that
    // vipLoginBonus pays are the same number.
    for (const VipCard& card : VIP_CARDS)
        products.push_back({&CARDS, card.id, QString("Thẻ VIP %1").arg(card.metal), double(card.grade),
                            Goods::VipCard,
                            QString("◆ Biểu tượng VIP %1 bên tên. ◆ Thêm %2% chip khi nhận thưởng đăng nhập.")
                                .arg(card.metal)
                                .arg(card.bonus)});
    return products;
}

// Built at the first call and constant from then on, so the pointers that productOf and catalogued
// hand out stay valid for the whole run.
const std::vector<Product>& catalogue() {
    static const std::vector<Product> products = makeCatalogue();
    return products;
}

const Product* productOf(const QString& pid) {
    for (const Product& product : catalogue()) {
        if (product.pid() == pid)
            return &product;
    }
    return nullptr;
}

// Turns <, >, & and double quotes into entities that XML knows as well, so a name or description
// cannot break the document.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

/// Every group, in the order of the catalogue; the chips close with an element whose id is unusable.
QByteArray payConfiguration() {
    QString document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pay>\n";
    // Null until the first product, which therefore opens its group without closing one before it.
    const Group* group = nullptr;
    for (const Product& product : catalogue()) {
        if (group != product.group) {
            if (group)
                document += QString("  </%1>\n").arg(group->name);
            group = product.group;
            document += QString("  <%1>\n").arg(group->name);
        }
        // Each arg call fills the lowest-numbered markers that are left, so the calls must follow
        // the numbers. The format 'f' without decimals writes 7500000 in full, where the default
        // could give an exponent.
        document += QString("    <%1><id>%2</id><pid>%3</pid><name>%4</name><num>%5</num><price>%6</price>"
                            "<desc>%7</desc><img>%8</img></%1>\n")
                        .arg(group->element)
                        .arg(product.id)
                        .arg(product.pid(), escaped(product.name))
                        .arg(product.num, 0, 'f', 0)
                        .arg(QString::number(product.price()), escaped(product.desc), product.img);
        // The sixth chip pack is the last of its group, which puts the extra element at the end of
        // the chips. The group is checked too because the silver VIP card also has the id 6.
        if (product.id == 6 && group == &CHIPS)
            document += "    <chip><id>0</id><pid>vn.cardora.chips.0</pid><name>Hết hàng</name><num>1</num>"
                        "<price>1</price></chip>\n";
    }
    // The loop closes a group when the next one starts, so the last group is still open here. This
    // relies on a catalogue with at least one product.
    document += QString("  </%1>\n</pay>\n").arg(group->name);
    return document.toUtf8();
}

// The text starts right behind the opening parenthesis because an XML declaration must be the very
// first thing in its document.
QByteArray propsConfiguration() {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<props>
  <a id="2"><e>Đạo cụ tương tác để ném vào người chơi khác.</e></a>
  <a id="3"><e>Nhân đôi kinh nghiệm nhận được trong thời gian thẻ còn hiệu lực.</e></a>
  <a id="77"><e>Thẻ mời tham gia các giải đấu đặc biệt.</e></a>
  <a id="100"><e>Vé quay thưởng trên trang sự kiện.</e></a>
</props>
)";
}

/// What the stand-in has delivered: the receipts credited so far, over all accounts.
struct Deliveries {
    static constexpr std::string_view KEPT_AS = "storeDeliveries";

    // Order ids taken from receipts. Inserting one both tests and records it, which is how deliver
    // spots a repeat.
    std::set<QString> orders;
    // The last number given out by payCenterOrder, counted over all accounts.
    int payCenterOrders = 0;
};

/// An account's purchases, newest first.
struct PurchaseHistory {
    static constexpr std::string_view KEPT_AS = "purchases";

    Value purchases = Value::array();
};

/// The key of this run, worked out once.
struct StoreKey {
    static constexpr std::string_view NOT_KEPT_BECAUSE =
        "taken again at each start from the setting that the desktop store shares; a key made without it "
        "signs nothing that a client holds";

    // Empty until storeKeyOf is first called, which takes emptiness as the sign that the key is
    // still to be worked out.
    QByteArray key;
};

// Returns the key in the world's state, filling it on first use: from the base64 text of the
// environment variable, else from random bytes. Later calls find it filled and leave it alone, so
// signatures stay comparable throughout the run.
const QByteArray& storeKeyOf(World& world) {
    QByteArray& key = world.state.get<StoreKey>().key;
    if (key.isEmpty())
        key = QByteArray::fromBase64(qgetenv(STORE_KEY_SETTING));
    // Still empty when the variable is unset or decodes to nothing. Each of the 32 bytes is then
    // drawn from 0 to 255.
    if (key.isEmpty()) {
        for (int byte = 0; byte < STORE_KEY_BYTES; ++byte)
            key += char(QRandomGenerator::system()->bounded(256));
    }
    return key;
}

// The signature covers the receipt's text exactly as it was received. A receipt that was parsed
// and written out again could differ in spacing or order and no longer match.
bool isSigned(World& world, const QString& receipt, const QString& signature) {
    return !signature.isEmpty() && signature == storeSignatureOf(receipt, storeKeyOf(world));
}

// An id is unique just within its kind: 1 is a chip pack, a gold pack and the bronze card at once.
// Gives null when the pair is not in the catalogue.
const Product* catalogued(StoreKind kind, int id) {
    const auto found = std::ranges::find_if(
        catalogue(), [&](const Product& product) { return product.kind() == kind && product.id == id; });
    return found == catalogue().end() ? nullptr : &*found;
}

// Credits props and cards by the catalogue's own amount. Chips and gold do nothing here because
// deliverPurchase books them itself, with their extra.
void creditItem(World& world, Account& account, const Product& product) {
    switch (product.goods) {
    case Goods::Throwables:
        world.changeGoods(account, World::Good::Prop, qint64(product.num), World::Party::Purchase,
                          Prop::THROWABLE);
        break;
    case Goods::SmallLoudspeakers:
        world.changeGoods(account, World::Good::Prop, qint64(product.num), World::Party::Purchase,
                          Prop::SMALL_LOUDSPEAKER);
        break;
    case Goods::BigLoudspeakers:
        world.changeGoods(account, World::Good::Prop, qint64(product.num), World::Party::Purchase,
                          Prop::BIG_LOUDSPEAKER);
        break;
    case Goods::VipCard: grantVipCard(world, account, product.id, World::Party::Purchase); break;
    case Goods::Chips:
    case Goods::Gold: break;
    }
}

/// The states of an order in the history, as the client names them. A state of 0 reads as none.
enum class OrderState { Paid = 1, AwaitsPayment = 4 };

Value historyEntry(const World& world, const StorePurchase& purchase, OrderState state) {
    // Both times are the moment of writing, so an order that was waiting gets new ones when its
    // paid entry replaces the old.
    const qint64 seconds = world.calendar.unixTime();
    Value entry = Value::object({{"appOrderId", purchase.order},
                                 {"detail", purchase.name},
                                 {"money", double(purchase.price)},
                                 {"buyTime", seconds},
                                 {"settleTime", seconds},
                                 {"status", QString::number(int(state))}});
    // The amount includes the extra: 100,000 chips with 10 per cent are listed as 110,000. Props
    // and cards get no amount field and are known by their name.
    const qint64 amount = withExtra(purchase.kind, purchase.num, purchase.extra);
    if (purchase.kind == StoreKind::Chips)
        entry.set("buyMoney", double(amount));
    if (purchase.kind == StoreKind::Gold)
        entry.set("buyMirrun", double(amount));
    return entry;
}

/// Credits each signed receipt once; the client consumes its purchase on any readable answer.
Value deliver(const Call& call) {
    const Value receipt = Value::parse(call.form.text("receipt"));
    // The uid in the form must be that of the account making the call, so a receipt sent under
    // another uid is not credited here.
    if (!receipt.isObject() || call.form.number("uid") != call.account.uid)
        return result(UNREADABLE);
    // Comes before the product and the order are looked at, so a receipt with a wrong signature
    // cannot use up an order id.
    if (!isSigned(call.world, call.form.text("receipt"), call.form.text("signature")))
        return result(FORGED);
    const Product* product = productOf(receipt["productId"].toString());
    if (!product)
        return result(UNKNOWN_PRODUCT);
    Deliveries& deliveries = call.world.state.get<Deliveries>();
    const QString order = receipt["orderId"].toString();
    // The insert reports false for an id that is already in the set. An unknown product has
    // returned above, so its order is not marked as delivered.
    if (!deliveries.orders.insert(order).second)
        return result(ALREADY_DELIVERED);
    // The extra is worked out now, at delivery, so a relief offer counts if it is running at this
    // moment.
    deliverPurchase(call.world, call.account,
                    {.order = order,
                     .kind = product->kind(),
                     .id = product->id,
                     .num = product->num,
                     .extra = storeExtra(call.world, call.account, product->kind(), product->id),
                     .price = product->price(),
                     .name = product->name});
    return Value::object({{"ret", QString::number(DELIVERED)}});
}

// The number is padded with zeros to six digits: account 1001 with the seventh order gets
// "PC1001000007". The counter is shared, so two accounts do not get the same number.
Value payCenterOrder(const Call& call) {
    const int number = ++call.world.state.get<Deliveries>().payCenterOrders;
    return Value::object(
        {{"ret", "0"}, {"orderid", QString("PC%1%2").arg(call.account.uid).arg(number, 6, 10, QChar('0'))}});
}

Value balances(const Call& call) {
    return Value::object({{"money", call.world.balance(call.account)}, {"mirrun", call.account.gold()}});
}

/// Puts the entry first, in the place of an earlier one of its order.
void writeHistory(Account& account, const Value& entry) {
    // The new list is built beside the old one and replaces it at the end, since the loop still
    // reads the old one. Entries of other orders keep their sequence.
    Value& history = account.state.get<PurchaseHistory>().purchases;
    Value newest = Value::array({entry});
    for (const Value& earlier : history.items()) {
        if (earlier["appOrderId"] != entry["appOrderId"])
            newest.append(earlier);
    }
    history = newest;
}

// Orders and counter are kept together, so that restored state still knows the credited receipts
// and the numbering goes on from where it stood.
void keep(Keeper& keeper, Deliveries& deliveries) {
    keeper("orders", deliveries.orders)("payCenterOrders", deliveries.payCenterOrders);
}

void keep(Keeper& keeper, PurchaseHistory& history) {
    keeper("purchases", history.purchases);
}

} // namespace

int announcedItemDiscount(StoreKind kind, int id) {
    const Value& discounts = announcedDiscounts();
    // An entry of its own beats the one for the kind. It is keyed by id alone, so "item3" gives 15
    // to the third chip pack and the third gold pack alike, while chip pack 1 falls back to 10.
    if (const Value& own = discounts["item" + QString::number(id)]; own.exists())
        return own.toInt();
    return discounts[kind == StoreKind::Chips ? "chipDiscount" : "mirrunDiscount"].toInt();
}

// The row's own extra replaces the announced one even when it is lower. The offer is not added but
// competes: an own extra of 5 and an offer of 20 give 20. Props and cards get 0.
int storeExtra(World& world, Account& account, StoreKind kind, int id, std::optional<int> ownExtra) {
    if (kind != StoreKind::Chips && kind != StoreKind::Gold)
        return 0;
    const int extra =
        std::max(ownExtra.value_or(announcedItemDiscount(kind, id)), runningReliefOffer(world, account));
    return std::max(extra, 0);
}

// Works in whole numbers to keep the rounding exact. With 10 per cent, 55 gold make 6050
// hundredths, and adding 99 before the division gives 61; chips drop the remainder and would give
// 60. A negative extra counts as 0.
qint64 withExtra(StoreKind kind, double num, int extra) {
    const qint64 hundredfold = qint64(num) * (100 + std::max(extra, 0));
    return kind == StoreKind::Gold ? (hundredfold + 99) / 100 : hundredfold / 100;
}

// Chips and gold share small ids such as 1 to 3, and the set holds each of them once without
// telling which kind it came from.
std::set<int> offeredProductIds() {
    std::set<int> ids = localPayProductIds();
    for (const Product& product : catalogue()) {
        if (product.goods == Goods::Chips || product.goods == Goods::Gold)
            ids.insert(product.id);
    }
    return ids;
}

// The goods are credited before the balances are pushed, so that the client is told the new ones.
// The history entry carries the order's id and so takes the place of one written by noteOpenOrder.
void deliverPurchase(World& world, Account& account, const StorePurchase& purchase) {
    const qint64 amount = withExtra(purchase.kind, purchase.num, purchase.extra);
    if (purchase.kind == StoreKind::Chips) {
        // Nobody is told of this change by itself because pushBalance below reports the balances
        // for every kind of purchase.
        world.changeMoney(account, Chips(amount), World::Party::Purchase, World::Tell::Nobody);
    } else if (purchase.kind == StoreKind::Gold) {
        world.changeGoods(account, World::Good::Gold, amount, World::Party::Purchase);
    } else if (const Product* item = catalogued(purchase.kind, purchase.id)) {
        creditItem(world, account, *item);
    }
    world.pushBalance(account);
    countPayment(world, account, double(purchase.price));
    writeHistory(account, historyEntry(world, purchase, OrderState::Paid));
}

void noteOpenOrder(World& world, Account& account, const StorePurchase& purchase) {
    writeHistory(account, historyEntry(world, purchase, OrderState::AwaitsPayment));
}

QString goodsWords(const StorePurchase& purchase) {
    const QString amount = groupedAmount(withExtra(purchase.kind, purchase.num, purchase.extra));
    switch (purchase.kind) {
    case StoreKind::Chips: return QString("%1 chip").arg(amount);
    case StoreKind::Gold: return QString("%1 Vàng").arg(amount);
    case StoreKind::Props:
    case StoreKind::Vip: break;
    }
    // A purchase that the catalogue does not hold falls back to the name it brought along.
    const Product* item = catalogued(purchase.kind, purchase.id);
    return item ? item->name : purchase.name;
}

// For a VIP card the amount is its grade, so the gold card with id 7 gives 3.
double storeItemAmount(bool isVipCard, int id) {
    const Product* item = catalogued(isVipCard ? StoreKind::Vip : StoreKind::Props, id);
    return item ? item->num : 0;
}

void grantVipCard(World& world, Account& account, int card, World::Party from) {
    const auto found = std::ranges::find(VIP_CARDS, card, &VipCard::id);
    if (found == VIP_CARDS.end())
        return;
    // A lower card does not take a grade away: an account of grade 4 that receives the silver card
    // stays at 4 and still gets the card as a prop.
    account.vip = std::max(account.vip, found->grade);
    world.changeGoods(account, World::Good::Prop, 1, from, card);
    // The card's rights, such as the bank's password, follow the grade at once.
    world.broadcast.tell(account.uid, Push::VIP_LEVEL, Value::object({{"vip_level", account.vip}}));
}

// Takes the best bonus among the cards up to that grade, whatever their order in the table: grade
// 3 looks at 5, 10 and 20 and gives 20.
int vipLoginBonus(int grade) {
    int bonus = 0;
    for (const VipCard& card : VIP_CARDS) {
        if (card.grade <= grade)
            bonus = std::max(bonus, card.bonus);
    }
    return bonus;
}

StoreItemText storeItemText(bool isVipCard, int id) {
    const Group* group = isVipCard ? &CARDS : &PROPS;
    for (const Product& product : catalogue()) {
        if (product.group == group && product.id == id)
            return {product.name, product.desc};
    }
    return {};
}

// Refers to the live set, which grows with later deliveries; a caller that needs a fixed picture
// must copy it.
const std::set<QString>& deliveredOrders(World& world) {
    return world.state.get<Deliveries>().orders;
}

void keep(Keeper& keeper, StorePurchase& purchase) {
    keeper("order", purchase.order)("kind", purchase.kind)("id", purchase.id)("num", purchase.num);
    keeper("extra", purchase.extra)("price", purchase.price)("name", purchase.name);
}

void addStore(Site& site) {
    // Both documents are rendered once, at registration, so the prices and names in them are those
    // of this moment.
    site.loginField("PAY_CONF", site.file("store/pay.xml", payConfiguration()));
    site.loginField("PROPS_ROOT", site.file("store/props.xml", propsConfiguration()));
    site.loginField("PAY_CGI_ROOT", site.address(PAY_CGI));
    site.loginField("isSupportPaymentCenter", PAY_CENTER_ON);
    site.loginField("islocalpay", "1");
    site.loginField("localPayMore", "34");
    site.loginField("localpayoff", largestLocalPayExtra());
    site.loginField("itemDiscount", announcedDiscounts());
    site.loginField("itemHot", Value::array({2, "4"}));
    site.loginField("itemNew", Value::array({5}));

    site.operation("user/getpay",
                   [](const Call& call) { return call.account.state.get<PurchaseHistory>().purchases; });
    site.operation("user/getUserProperty", balances);
    site.operation("pay/getPayCenterID", payCenterOrder);
    site.operation("tj/pay", [](const Call&) { return result(0); });
    site.operation("pay/delivery", deliver);
}

} // namespace cardora::devserver
