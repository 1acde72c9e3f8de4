#include "devserver/base/ChipsText.h"
#include "devserver/base/Keeper.h"
#include "devserver/base/Png.h"
#include "devserver/features/StoreLedger.h"
#include "devserver/http/Site.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace cardora::devserver {

namespace {

constexpr QSize LOGO_SIZE{140, 56};
constexpr int LOGO_TEXT_SIZE = 22;
constexpr int LOGO_TEXT_MARGIN = 10;
constexpr QSize BANNER_SIZE{300, 60};
constexpr char PICTURES[] = "images/localPay/";
constexpr char PAYMENT_PAGE[] = "localpay/pay.html";

/// The one prepaid card that the stand-in takes, and what it is worth.
constexpr char CARD_CODE[] = "7105 2233 4411";
constexpr char CARD_PASSWORD[] = "880124";
constexpr int CARD_VALUE = 50'000;
/// Chips for each dong of a card's worth.
constexpr int CHIPS_PER_CARD_DONG = 5;

constexpr int REFUSED = -1;

/// A paid page goes back to the game by itself after a moment, through the address that closes the game's
/// web window, and offers the way at once.
constexpr char BACK_TO_THE_GAME[] =
    R"(<meta http-equiv="refresh" content="2;url=cardora://close-window">)"
    R"(<p><a href="cardora://close-window"><button>Quay lại trò chơi</button></a></p>)";

/// One channel of the list, as the server gives it, and the colour of its logo. A channel with a bonus
/// gives at least that much extra on each of its rows, which its badge announces.
struct Channel {
    const char* payType;
    const char* tab;
    const char* stab;
    const char* title;
    QRgb colour;
    int bonus = 0;
};

const std::vector<Channel>& channels() {
    static const std::vector<Channel> list{
        {"3", "card", "saocard", "Thẻ Sao", 0xD2452F, 10},
        {"1", "card", "maycard", "Thẻ Mây", 0x2F7DD2},
        {"2", "bank", "nganhang", "Ngân hàng", 0x2FA360, 5},
        {"4", "card", "quacard", "Thẻ Quà", 0x9B4FD0},
        {"5", "sms", "tinnhan", "Tin nhắn", 0xE08A1B},
        {"5", "sms", "zingPay", "Ví SMS", 0x1BA4B8},
        {"6", "gateway", "upoint", "Trả sau", 0xC43C7A, 15},
        {"6", "gateway", "sevelin", "Mã nạp", 0x5B6770},
        {"6", "gateway", "atm_bca", "ATM BCA", 0x1F4E9C},
        {"6", "gateway", "atm_bersama", "ATM Bersama", 0x2E8B57},
    };
    return list;
}

const Channel* channelOf(const QString& stab) {
    for (const Channel& channel : channels()) {
        if (channel.stab == stab)
            return &channel;
    }
    return nullptr;
}

using Page = StoreKind;

/// One price row of a channel: what it costs in the channel's currency, and what it gives. Props and VIP
/// cards give what the store's catalogue holds under their id.
struct PriceRow {
    int id;
    int price;
    double num;
    /// The row's own extra in per cent, when it has one.
    std::optional<int> dis = std::nullopt;
    bool isBigMoney = false;
};

std::vector<PriceRow> chipsAndGoldRows(Page page) {
    if (page == Page::Chips)
        return {{1, 11'000, 50'000, 10},
                {2, 22'000, 100'000},
                {3, 55'000, 260'000, 5},
                {4, 110'000, 540'000},
                {5, 550'000, 2'900'000, 20, true}};
    if (page == Page::Gold)
        return {{11, 11'000, 5}, {12, 55'000, 28, 10}, {13, 220'000, 120, std::nullopt, true}};
    return {};
}

std::vector<PriceRow> priceRows(Page page) {
    if (page == Page::Chips || page == Page::Gold)
        return chipsAndGoldRows(page);
    const bool isVip = page == Page::Vip;
    const std::vector<std::pair<int, int>> items =
        isVip ? std::vector<std::pair<int, int>>{{1, 45'000}, {6, 110'000}}
              : std::vector<std::pair<int, int>>{{20, 22'000}, {24, 110'000}};
    std::vector<PriceRow> rows;
    for (const auto& [id, price] : items)
        rows.push_back({id, price, storeItemAmount(isVip, id)});
    return rows;
}

/// The extra that a row of chips or gold shows and pays on that channel: its own, the channel's bonus or the
/// store's item discount, whichever is largest, so that no channel gives less than the app store.
int rowExtra(const Channel& channel, Page page, const PriceRow& row) {
    return std::max({row.dis.value_or(0), channel.bonus, announcedItemDiscount(page, row.id)});
}

/// A rounded plate of the channel's colour with its name.
QByteArray logo(const Channel& channel) {
    QImage image(LOGO_SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour(channel.colour);
    QLinearGradient ground(0, 0, 0, LOGO_SIZE.height());
    ground.setStops({{0, colour.lighter(130)}, {1, colour.darker(140)}});
    painter.setPen(QPen(QColor(255, 255, 255, 160), 2));
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(image.rect()).adjusted(1, 1, -1, -1), 12, 12);
    painter.setPen(Qt::white);
    QFont font("Roboto");
    font.setBold(true);
    // A long name takes a smaller size rather than running past the plate.
    const int room = LOGO_SIZE.width() - 2 * LOGO_TEXT_MARGIN;
    for (int size = LOGO_TEXT_SIZE;; --size) {
        font.setPixelSize(size);
        if (size <= LOGO_TEXT_SIZE / 2 || QFontMetrics(font).horizontalAdvance(channel.title) <= room)
            break;
    }
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, channel.title);
    painter.end();
    return pngOf(image);
}

QByteArray banner() {
    QImage image(BANNER_SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, BANNER_SIZE.width(), 0);
    ground.setStops({{0, QColor(0xF7C948)}, {1, QColor(0xE5631F)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(image.rect()), 14, 14);
    painter.setPen(QColor(0x5A2300));
    QFont font("Roboto");
    font.setBold(true);
    font.setPixelSize(19);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, "Nạp thẻ hôm nay\nthêm đến 20% chip");
    painter.end();
    return pngOf(image);
}

std::optional<QByteArray> pictureFile(const QString& name) {
    if (name == "banner.png")
        return banner();
    for (const Channel& channel : channels()) {
        if (name == QString(channel.stab) + ".png")
            return logo(channel);
    }
    return std::nullopt;
}

Value channelList() {
    Value list = Value::array();
    for (const Channel& channel : channels()) {
        Value record = Value::object({{"payType", channel.payType},
                                      {"tab", channel.tab},
                                      {"stab", channel.stab},
                                      {"img", QString(channel.stab) + ".png"},
                                      {"name", channel.title}});
        if (channel.bonus > 0)
            record.set("showDis", channel.bonus);
        list.append(record);
    }
    return Value::object({{"ret", 0}, {"data", list}});
}

std::optional<Page> pageOf(const Form& form) {
    const int type = form.integer("type");
    if (type < int(Page::Chips) || type > int(Page::Vip))
        return std::nullopt;
    return Page(type);
}

Value priceList(const Call& call) {
    const Channel* channel = channelOf(call.form.text("stab"));
    const auto page = pageOf(call.form);
    if (!channel || !page || call.form.text("tab") != channel->tab)
        return result(REFUSED);
    const bool isSms = QString(channel->payType) == "5";
    Value rows = Value::array();
    for (const PriceRow& row : priceRows(*page)) {
        Value entry = Value::object({{"id", row.id}, {"price", row.price}, {"num", row.num}});
        if (*page == Page::Props || *page == Page::Vip) {
            const StoreItemText text = storeItemText(*page == Page::Vip, row.id);
            entry.set("img", QString::number(row.id)).set("name", text.name).set("desc", text.desc);
        }
        if (*page == Page::Chips || *page == Page::Gold)
            entry.set("dis", rowExtra(*channel, *page, row));
        if (isSms) {
            entry.set("sid", QString("8%1").arg(row.id, 3, 10, QChar('0')));
            entry.set("big_money", row.isBigMoney ? 1 : 0);
        }
        rows.append(entry);
    }
    Value reply = Value::object({{"ret", 0}, {"unit", "VND"}, {"info", rows}});
    if (isSms)
        reply.set("providers", Value::array({"Xanh", "Sao Việt", "Mạng Nhà"}));
    return reply;
}

struct Orders {
    static constexpr std::string_view KEPT_AS = "localPayOrders";

    int next = 1;
};

QString nextOrder(const Call& call, const char* prefix) {
    const int number = call.world.state.get<Orders>().next++;
    return QString("%1%2%3").arg(prefix).arg(call.account.uid).arg(number, 5, 10, QChar('0'));
}

/// Whether the one card has been spent, over all accounts.
struct SpentCard {
    static constexpr std::string_view KEPT_AS = "spentCard";

    bool isSpent = false;
};

void keep(Keeper& keeper, SpentCard& card) {
    keeper("isSpent", card.isSpent);
}

Value redeemCard(const Call& call) {
    const Channel* channel = channelOf(call.form.text("stab"));
    const auto page = pageOf(call.form);
    if (!channel || !page)
        return result(REFUSED);
    SpentCard& card = call.world.state.get<SpentCard>();
    const bool isRight = call.form.text("card") == CARD_CODE && call.form.text("psd") == CARD_PASSWORD;
    if (!isRight)
        return result(REFUSED).set("m_Message", "Mã thẻ hoặc mật khẩu không đúng, xin kiểm tra lại.");
    if (card.isSpent)
        return result(REFUSED).set("m_Message", "Thẻ này đã được nạp trước đó.");
    card.isSpent = true;
    const StorePurchase purchase{.order = nextOrder(call, "C"),
                                 .num = double(CARD_VALUE) * CHIPS_PER_CARD_DONG,
                                 .price = CARD_VALUE,
                                 .name = channel->title};
    deliverPurchase(call.world, call.account, purchase);
    return result(0).set("m_Message", QString("Nạp thẻ thành công: +%1.").arg(goodsWords(purchase)));
}

/// An order of a price row that waits for its payment on the stand-in's own page, with the goods and the
/// extra that its row showed when it was made.
struct WebOrder {
    Uid uid = 0;
    const Channel* channel = nullptr;
    StorePurchase purchase;
    bool isPaid = false;
};

struct WebOrders {
    static constexpr std::string_view KEPT_AS = "localPayWebOrders";

    std::map<QString, WebOrder> orders;
};

/// Makes the order and gives the address of its payment page.
/// The page and row that a payment page is asked for. The request tells chips ("1") from any other goods
/// ("2"), whose rows have ids of their own across the gold, props and VIP pages.
std::optional<std::pair<Page, PriceRow>> orderedRow(const Form& form) {
    if (form.text("id").isEmpty())
        return std::nullopt;
    const std::vector<Page> pages = form.integer("type") == int(Page::Chips)
                                        ? std::vector{Page::Chips}
                                        : std::vector{Page::Gold, Page::Props, Page::Vip};
    for (const Page page : pages) {
        const std::vector<PriceRow> rows = priceRows(page);
        if (const auto row = std::ranges::find(rows, form.integer("id"), &PriceRow::id); row != rows.end())
            return std::pair{page, *row};
    }
    return std::nullopt;
}

Value paymentAddress(Site& site, const Call& call) {
    const Channel* channel = channelOf(call.form.text("stab"));
    const auto ordered = orderedRow(call.form);
    if (!channel || !ordered)
        return result(REFUSED);
    const auto page = &ordered->first;
    const auto row = &ordered->second;
    const QString order = nextOrder(call, "W");
    const StoreItemText item = storeItemText(*page == Page::Vip, row->id);
    const bool hasExtra = *page == Page::Chips || *page == Page::Gold;
    const StorePurchase purchase{.order = order,
                                 .kind = *page,
                                 .id = row->id,
                                 .num = row->num,
                                 .extra = hasExtra ? storeExtra(call.world, call.account, *page, row->id,
                                                                rowExtra(*channel, *page, *row))
                                                   : 0,
                                 .price = row->price,
                                 .name = hasExtra ? QString(channel->title) : item.name};
    call.world.state.get<WebOrders>().orders[order] = {call.account.uid, channel, purchase};
    noteOpenOrder(call.world, call.account, purchase);
    return result(0).set(
        "url", site.address(QString("%1?order=%2&uid=%3").arg(PAYMENT_PAGE, order).arg(call.account.uid)));
}

QByteArray paymentPageOf(const QString& content) {
    return QString(R"(<!DOCTYPE html>
<html lang="vi"><head><meta charset="utf-8"><title>Thanh toán</title>
<style>body{font-family:sans-serif;background:#1d2b44;color:#fff;text-align:center;padding:40px}
.box{background:#2c3f63;border-radius:12px;padding:24px;display:inline-block;min-width:280px}
td{padding:4px 12px;text-align:left}button{font-size:18px;padding:10px 32px;border:0;border-radius:8px;
background:#f7c948;color:#5a2300;font-weight:bold}</style></head>
<body><div class="box"><h2>Cổng thanh toán Cardora</h2>%1</div></body></html>
)")
        .arg(content)
        .toUtf8();
}

/// Shows the order with its button on a visit, and pays it, once, when the button posts it back.
QByteArray paymentPage(World& world, const Form& form) {
    const QString number = form.text("order");
    auto& orders = world.state.get<WebOrders>().orders;
    const auto found = orders.find(number);
    Account* account = world.account(form.integer("uid"));
    if (found == orders.end() || !account || found->second.uid != account->uid)
        return paymentPageOf("<p>Không tìm thấy đơn hàng.</p>");
    WebOrder& order = found->second;
    const bool isPosted = !form.request().body.isEmpty();
    if (isPosted && order.isPaid)
        return paymentPageOf("<p>Đơn hàng này đã được thanh toán trước đó.</p>");
    if (isPosted) {
        order.isPaid = true;
        deliverPurchase(world, *account, order.purchase);
        return paymentPageOf(QString("<p>Thanh toán thành công</p><p>+%1</p>%2")
                                 .arg(goodsWords(order.purchase).toHtmlEscaped(), BACK_TO_THE_GAME));
    }
    const QString details =
        QString("<table><tr><td>Đơn hàng</td><td>%1</td></tr><tr><td>Kênh</td><td>%2</td></tr>"
                "<tr><td>Giá</td><td>%3 VND</td></tr><tr><td>Sản phẩm</td><td>%4</td></tr></table>")
            .arg(number.toHtmlEscaped(), QString(order.channel->title).toHtmlEscaped(),
                 groupedAmount(order.purchase.price), goodsWords(order.purchase).toHtmlEscaped());
    if (order.isPaid)
        return paymentPageOf(details + "<p>Đơn hàng này đã được thanh toán.</p>");
    return paymentPageOf(
        details + QString(R"(<form method="post" action="%1">
<input type="hidden" name="order" value="%2"><input type="hidden" name="uid" value="%3">
<button type="submit" name="pay" value="1">Thanh toán</button></form>)")
                      .arg(world.settings.address(PAYMENT_PAGE).toHtmlEscaped(), number.toHtmlEscaped())
                      .arg(account->uid));
}

/// An SMS order: the number to send it to and the text that pays the price row.
Value smsOrder(const Call& call) {
    if (!channelOf(call.form.text("stab")) || call.form.text("id").isEmpty())
        return result(REFUSED);
    return result(0)
        .set("sid", call.form.text("id"))
        .set("Message", QString("CDR NAP %1").arg(nextOrder(call, "S")));
}

Value gatewayOrder(const Call& call) {
    const int type = call.form.integer("payType");
    if (type < int(Page::Chips) || type > int(Page::Vip))
        return result(REFUSED);
    return result(0).set("orderId", nextOrder(call, "MP"));
}

void keep(Keeper& keeper, Orders& orders) {
    keeper("next", orders.next);
}

/// A channel is kept by its name.
void keep(Keeper& keeper, WebOrder& order) {
    QString stab = order.channel ? order.channel->stab : "";
    keeper("uid", order.uid)("channel", stab)("purchase", order.purchase)("isPaid", order.isPaid);
    keeper.passOver(order.channel);
    order.channel = channelOf(stab);
}

void keep(Keeper& keeper, WebOrders& orders) {
    keeper("orders", orders.orders);
}

} // namespace

std::set<int> localPayProductIds() {
    std::set<int> ids;
    for (const Page page : {Page::Chips, Page::Gold}) {
        for (const PriceRow& row : chipsAndGoldRows(page))
            ids.insert(row.id);
    }
    return ids;
}

int largestLocalPayExtra() {
    int largest = 0;
    for (const Channel& channel : channels()) {
        for (const Page page : {Page::Chips, Page::Gold}) {
            for (const PriceRow& row : chipsAndGoldRows(page))
                largest = std::max(largest, rowExtra(channel, page, row));
        }
    }
    return largest;
}

void addLocalPay(Site& site) {
    site.folder(PICTURES, pictureFile);
    site.page(PAYMENT_PAGE, paymentPage);
    site.loginField("LocalImg", "banner.png");
    site.operation("morePay/list",
                   [](const Call& call) { return pageOf(call.form) ? channelList() : result(REFUSED); });
    site.operation("morePay/getPayDetail", priceList);
    site.operation("morePay/card", redeemCard);
    site.operation("morePay/url", [&site](const Call& call) { return paymentAddress(site, call); });
    site.operation("vmgPay/getOrderId", smsOrder);
    site.operation("zingPay/getOrderId", smsOrder);
    site.operation("mimopay/getOrderId", gatewayOrder);
}

} // namespace cardora::devserver
