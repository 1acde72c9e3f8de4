#include "devserver/base/Keeper.h"
#include "devserver/base/Png.h"
#include "devserver/features/StoreLedger.h"
#include "devserver/features/WheelPrizes.h"
#include "devserver/features/WheelState.h"
#include "devserver/http/Site.h"
#include "devserver/world/World.h"

#include <QImage>
#include <QPainter>

namespace cardora::devserver {

namespace {

/// The chips that one bought spin costs.
constexpr Chips SPIN_PRICE = 5'000;
constexpr int EXTRA_SPIN = 12;
constexpr auto NOT_ENOUGH_CHIPS = "-2";
/// The bronze VIP card's id in the store.
constexpr int BRONZE_CARD = 1;
/// The slots in order, slot 1 first; each names the reward id that the client maps to that slot, and comes
/// up that many times in ten thousand spins, so that a spin pays a little less than its price on average.
const std::vector<WheelPrize>& prizes() {
    static const std::vector<WheelPrize> table{
        {1, "2K chip", "act-wheel-prize-chips-1", {.chips = 2'000}, 3'000},
        {9, "Thẻ VIP \nĐồng", "store_pro_small_1", {.vipCard = BRONZE_CARD}, 9},
        {4, "10K chip", "act-wheel-prize-chips-2", {.chips = 10'000}, 900},
        {8, "Cà chua x1", "store_pro_small_20", {.throwables = 1}, 800},
        {11, "50K chip", "act-wheel-prize-chips-3", {.chips = 50'000}, 120},
        {3, "Điện thoại \nthông minh", "phone", {.isBig = true}, 1},
        {2, "5K chip", "act-wheel-prize-chips-1", {.chips = 5'000}, 1'700},
        {6, "Hoa hồng x2", "store_pro_small_21", {.throwables = 2}, 500},
        {10, "200K chip", "act-wheel-prize-chips-4", {.chips = 200'000}, 20},
        {7, "3K chip", "act-wheel-prize-chips-1", {.chips = 3'000}, 2'200},
        {5, "20K chip", "act-wheel-prize-chips-2", {.chips = 20'000}, 400},
        {EXTRA_SPIN, "Thêm 1 \nlượt quay", "act-wheel-prize-again", {}, 350},
    };
    return table;
}

/// The account's wheel, its free spins renewed at the first request of each day.
WheelState& wheelOf(const Call& call) {
    auto& wheel = call.account.state.get<WheelState>();
    if (const qint64 today = call.world.calendar.today(); wheel.day != today) {
        wheel.day = today;
        wheel.times = WheelState::DAILY_SPINS;
    }
    return wheel;
}

/// The big prize's picture: a phone with a lit screen.
std::optional<QByteArray> prizePicture(const QString& name) {
    if (name != "phone.png")
        return std::nullopt;
    QImage image(36, 54, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(0.5625, 0.5625);
    painter.setPen(QPen(QColor(0x1A1D24), 3));
    painter.setBrush(QColor(0x3A4050));
    painter.drawRoundedRect(QRectF(6, 2, 52, 92), 9, 9);
    QLinearGradient screen(0, 10, 0, 82);
    screen.setStops({{0, QColor(0x4FA3F0)}, {1, QColor(0x5E35B1)}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(screen);
    painter.drawRoundedRect(QRectF(11, 10, 42, 72), 4, 4);
    painter.setBrush(QColor(0xFFE38A));
    painter.drawEllipse(QPointF(32, 88), 3, 3);
    painter.end();
    return pngOf(image);
}

/// Pays the prize and says which it was.
Value spin(const Call& call) {
    auto& wheel = wheelOf(call);
    const int reward = spinWheel(call.world, call.account, prizes(), wheel.nextPrize);
    if (reward == EXTRA_SPIN)
        ++wheel.times;
    return QString::number(reward);
}

/// Charges the spin and spins it; an order that was answered before gets the same answer again.
Value buySpin(const Call& call) {
    const QString order = call.form.text("order");
    auto& bought = wheelOf(call).bought;
    if (const auto answered = bought.find(order); !order.isEmpty() && answered != bought.end())
        return answered->second;
    QString answer = NOT_ENOUGH_CHIPS;
    if (call.world.chargeMoney(call.account, SPIN_PRICE, World::Tell::Client))
        answer = spin(call).toString();
    if (!order.isEmpty())
        bought[order] = answer;
    return answer;
}

} // namespace

void keep(Keeper& keeper, BigPrizes& prizes) {
    keeper("won", prizes.won)("contacts", prizes.contacts);
}

void keep(Keeper& keeper, WheelState& wheel) {
    keeper("times", wheel.times)("day", wheel.day)("bought", wheel.bought);
    // Where a test makes the next spin land.
    keeper.passOver(wheel.nextPrize);
}

void addWheel(Site& site) {
    site.loginField("WHEEL_ROOT", site.file("wheel/lucky.xml", wheelPrizeTable("wheel", prizes())));
    site.folder("images/mobileWheel/", prizePicture);
    site.operation("dazhuanpan/GetCanPlayTimes", [](const Call& call) {
        return Value::object({{"times", wheelOf(call).times}, {"money", SPIN_PRICE}});
    });
    site.operation("dazhuanpan/Play", [](const Call& call) -> Value {
        auto& wheel = wheelOf(call);
        if (wheel.times <= 0)
            return QString("0");
        --wheel.times;
        return spin(call);
    });
    site.operation("dazhuanpan/moneyPlay", buySpin);
    // Both wheels' big prizes are sent to the details given here.
    site.operation("dazhuanpan/recordmsg", [](const Call& call) -> Value {
        return QString(recordBigPrizeContact(call.account, call.form.text("phoneNum")) ? "1" : "0");
    });
}

} // namespace cardora::devserver
