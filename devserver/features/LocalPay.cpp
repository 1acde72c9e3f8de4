#include "devserver/base/ChipsText.h"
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

constexpr int REFUSED = -1;

/// One channel of the list, as the server gives it, and the colour of its logo.
struct Channel {
    const char* payType;
    const char* tab;
    const char* stab;
    const char* title;
    QRgb colour;
    int showDis = 0;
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

/// The kinds of goods by the page type of the requests.
enum class Page { Chips = 1, Mirrun = 2, Props = 3, Vip = 4 };

/// One price row of a channel: what it costs in the channel's currency, and what it gives.
struct PriceRow {
    int id;
    int price;
    double num;
    int dis = -1;
    bool isBigMoney = false;
};

std::vector<PriceRow> priceRows(Page page) {
    switch (page) {
    case Page::Chips:
        return {{1, 11'000, 50'000, 10},
                {2, 22'000, 100'000},
                {3, 55'000, 260'000, 5},
                {4, 110'000, 540'000},
                {5, 550'000, 2'900'000, 20, true}};
    case Page::Mirrun: return {{11, 11'000, 5}, {12, 55'000, 28, 10}, {13, 220'000, 120, -1, true}};
    case Page::Props: return {{20, 22'000, 10}, {24, 110'000, 50}};
    case Page::Vip: return {{1, 45'000, 1}, {6, 110'000, 2}};
    }
    return {};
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
        if (channel.showDis > 0)
            record.set("showDis", channel.showDis);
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
        if (row.dis != -1)
            entry.set("dis", row.dis);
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

/// Whether the one card has been spent, over all accounts.
struct SpentCard {
    bool isSpent = false;
};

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
    const qint64 chips = qint64(CARD_VALUE) * 5;
    call.world.changeMoney(call.account, Chips(chips));
    return result(0).set("m_Message", QString("Nạp thẻ thành công: +%1.").arg(chipsText(chips)));
}

struct Orders {
    int next = 1;
};

QString nextOrder(const Call& call, const char* prefix) {
    const int number = call.world.state.get<Orders>().next++;
    return QString("%1%2%3").arg(prefix).arg(call.account.uid).arg(number, 5, 10, QChar('0'));
}

/// An order of a price row that waits for its payment on the stand-in's own page.
struct WebOrder {
    Uid uid = 0;
    const Channel* channel = nullptr;
    Page page = Page::Chips;
    PriceRow row;
    bool isPaid = false;
};

struct WebOrders {
    std::map<QString, WebOrder> orders;
};

/// Makes the order and gives the address of its payment page.
Value paymentAddress(Site& site, const Call& call) {
    const Channel* channel = channelOf(call.form.text("stab"));
    const auto page = pageOf(call.form);
    if (!channel || !page)
        return result(REFUSED);
    const std::vector<PriceRow> rows = priceRows(*page);
    const auto row = std::ranges::find(rows, call.form.integer("id"), &PriceRow::id);
    if (row == rows.end() || call.form.text("id").isEmpty())
        return result(REFUSED);
    const QString order = nextOrder(call, "W");
    call.world.state.get<WebOrders>().orders[order] = {call.account.uid, channel, *page, *row};
    return result(0).set(
        "url", site.address(QString("%1?order=%2&uid=%3").arg(PAYMENT_PAGE, order).arg(call.account.uid)));
}

/// What the order delivers: the row's amount with its extra, chips rounded down and Mirrun up, as the store
/// shows it.
qint64 goodsOf(const WebOrder& order) {
    const qint64 extra = std::max(order.row.dis, 0);
    const qint64 hundredfold = qint64(order.row.num) * (100 + extra);
    return order.page == Page::Mirrun ? (hundredfold + 99) / 100 : hundredfold / 100;
}

QString goodsText(const WebOrder& order) {
    const QString amount = groupedAmount(goodsOf(order));
    return order.page == Page::Mirrun ? QString("%1 Mirrun").arg(amount) : QString("%1 chip").arg(amount);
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
        if (order.page == Page::Mirrun) {
            account->mirrun += int(goodsOf(order));
            world.pushBalance(*account);
        } else {
            world.changeMoney(*account, Chips(goodsOf(order)));
        }
        return paymentPageOf(
            QString("<p>Thanh toán thành công</p><p>+%1</p>").arg(goodsText(order).toHtmlEscaped()));
    }
    const QString details =
        QString("<table><tr><td>Đơn hàng</td><td>%1</td></tr><tr><td>Kênh</td><td>%2</td></tr>"
                "<tr><td>Giá</td><td>%3 VND</td></tr><tr><td>Sản phẩm</td><td>%4</td></tr></table>")
            .arg(number.toHtmlEscaped(), QString(order.channel->title).toHtmlEscaped(),
                 groupedAmount(order.row.price), goodsText(order).toHtmlEscaped());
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

} // namespace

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
