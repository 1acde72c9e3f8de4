#include "devserver/base/ChipsText.h"
#include "devserver/base/Keeper.h"
#include "devserver/base/Png.h"
#include "devserver/features/ActivityProgress.h"
#include "devserver/features/DiamondState.h"
#include "devserver/features/DoubleExperience.h"
#include "devserver/features/WheelState.h"
#include "devserver/http/Site.h"
#include "devserver/world/World.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <algorithm>

namespace cardora::devserver {

namespace {

constexpr int ICON_SIZE = 100;

struct Activity {
    int id;
    QString title;
    QString summary;
    QString rules;
    QColor ground;
    /// About the icon's centre.
    QPolygonF emblem;
};

constexpr int GOLDEN_WEEK = 1;
constexpr int CARD_KING = 2;
constexpr int GOLDEN_HOUR = GOLDEN_HOUR_ACTIVITY;
/// The activities that open a game of their own, each by the button code of its number.
constexpr int DOLLS = 10;
constexpr int DIAMONDS = 17;
constexpr int PENALTY_KICK = 19;
constexpr int WINS_NEEDED = ActivityProgress::GOLDEN_WEEK_WINS;
/// What the golden week pays, once to each account.
constexpr Chips GOLDEN_WEEK_CHIPS = 5'000'000;
constexpr int RANKED = 30;
/// The serial code that the golden hour takes, and the reward codes of the reward-code pop-up.
constexpr char SERIAL_CODE[] = "GIOVANG";
/// What the serial code brings, once to each account, beside a spin of the lucky wheel.
constexpr Chips SERIAL_CODE_CHIPS = 1'000'000;
constexpr char REWARD_CODE[] = "CARDORA2026";
constexpr Chips REWARD_CODE_CHIPS = 2'000'000;
constexpr char EXPIRED_CODE[] = "TET2025";
/// How an activity's period writes its first and last day.
constexpr char PERIOD_DATE[] = "dd/MM";

constexpr QSize PAGE_PICTURE{264, 300};
constexpr QSize TAB_PICTURE{268, 100};
/// The room that a tab's title keeps at each end, and the smallest size it shrinks to for a long title.
constexpr int TAB_TITLE_MARGIN = 14;
constexpr int SMALLEST_TAB_TITLE = 18;

QPolygonF star() {
    QPolygonF outline;
    for (int corner = 0; corner < 10; ++corner)
        outline << QTransform().rotate(36 * corner).map(QPointF(0, corner % 2 ? -14 : -32));
    return outline;
}

std::vector<Activity> activities() {
    const QPolygonF crown{{{-24, 21}, {-30, -17}, {-13, -2}, {0, -27}, {13, -2}, {30, -17}, {24, 21}}};
    const QPolygonF bolt{{{9, -33}, {-20, 6}, {-3, 6}, {-9, 33}, {20, -7}, {3, -7}}};
    const QPolygonF heart{{{0, 28},
                           {-28, 0},
                           {-30, -14},
                           {-22, -26},
                           {-10, -27},
                           {0, -16},
                           {10, -27},
                           {22, -26},
                           {30, -14},
                           {28, 0}}};
    const QPolygonF gem{{{-30, -10}, {-16, -26}, {16, -26}, {30, -10}, {0, 30}}};
    const QPolygonF ball{{{0, -30}, {26, -15}, {26, 15}, {0, 30}, {-26, 15}, {-26, -15}}};
    return {
        {1, "Tuần lễ vàng",
         QString("Thắng %1 ván, nhận %2").arg(WINS_NEEDED).arg(chipsText(GOLDEN_WEEK_CHIPS)),
         QString("Thắng %1 ván ở bất kỳ bàn nào để nhận %2.")
             .arg(WINS_NEEDED)
             .arg(chipsText(GOLDEN_WEEK_CHIPS)),
         QColor(0xD0232B), star()},
        // The card king pays nothing, so it promises nothing: it ranks the biggest pots that players won.
        {2, "Vua bài", "Đua top ván thắng lớn nhất",
         QString("Bảng xếp hạng %1 người chơi có ván thắng lớn nhất.").arg(RANKED), QColor(0x7A3FD0), crown},
        {GOLDEN_HOUR, "Giờ vàng", QString("%1h: nhân đôi kinh nghiệm").arg(GOLDEN_HOUR_FROM),
         QString("Mỗi ván từ %1h đến %2h được gấp đôi kinh nghiệm.")
             .arg(GOLDEN_HOUR_FROM)
             .arg(GOLDEN_HOUR_UNTIL),
         QColor(0x1F8F55), bolt},
        {DOLLS, "Búp bê", "Gom đủ búp bê, đổi quà lớn",
         "Cứ 10 ván lại nhận một búp bê. Gom đủ một bộ để đổi chip và túi quà, hoặc xin bạn bè búp bê còn "
         "thiếu.",
         QColor(0xD0487A), heart},
        {DIAMONDS, "Kim cương", "Đổi kim cương lấy chip",
         QString(
             "Mỗi ván ở các bàn có mức cược trong bảng được cộng kim cương. Đổi kim cương lấy chip và đua "
             "top mỗi ngày: ba hạng đầu nhận %1, %2 và %3.")
             .arg(chipsText(DIAMOND_PODIUM_PRIZES[0]), chipsText(DIAMOND_PODIUM_PRIZES[1]),
                  chipsText(DIAMOND_PODIUM_PRIZES[2])),
         QColor(0x1C6FC4), gem},
        {PENALTY_KICK, "Sút phạt đền", "Mỗi ngày 3 lượt sút miễn phí",
         "Mỗi lượt sút 5 quả. Ghi càng nhiều bàn, phần thưởng càng lớn.", QColor(0x2E8B3A), ball},
    };
}

/// A golden emblem on a medal.
QByteArray icon(const Activity& activity) {
    QLinearGradient gold(0, -40, 0, 40);
    gold.setStops({{0, QColor(0xFFF0B0)}, {1, QColor(0xE09A1B)}});
    QRadialGradient ground(0, -20, 70);
    ground.setStops({{0, activity.ground.lighter(125)}, {1, activity.ground.darker(190)}});

    QImage image(ICON_SIZE, ICON_SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(ICON_SIZE / 2, ICON_SIZE / 2);
    painter.setPen(QPen(gold, 5));
    painter.setBrush(ground);
    painter.drawEllipse(QPointF(), 46, 46);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawPolygon(activity.emblem);
    painter.end();

    return pngOf(image);
}

/// A banner of the activity's colour with its emblem and title: the page's picture, or its tab's.
QByteArray banner(const Activity& activity, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setStops({{0, activity.ground.lighter(135)}, {1, activity.ground.darker(170)}});
    painter.fillRect(image.rect(), ground);
    const bool isTab = size.height() < size.width();
    const QPointF emblemAt = isTab ? QPointF(size.height() / 2.0 + 6, size.height() / 2.0)
                                   : QPointF(size.width() / 2.0, size.height() * 0.38);
    QLinearGradient gold(0, -40, 0, 40);
    gold.setStops({{0, QColor(0xFFF0B0)}, {1, QColor(0xE09A1B)}});
    painter.translate(emblemAt);
    painter.scale(isTab ? 1.1 : 2.4, isTab ? 1.1 : 2.4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    painter.drawPolygon(activity.emblem);
    painter.resetTransform();
    painter.setPen(QColor(0xFFF6D8));
    QFont font("Roboto");
    font.setBold(true);
    font.setPixelSize(isTab ? 26 : 30);
    const QRectF text = isTab ? QRectF(size.height() + TAB_TITLE_MARGIN, 0,
                                       size.width() - size.height() - 2 * TAB_TITLE_MARGIN, size.height())
                              : QRectF(0, size.height() * 0.68, size.width(), size.height() * 0.2);
    // A tab's title stands on one line, smaller where it is long.
    while (isTab && font.pixelSize() > SMALLEST_TAB_TITLE &&
           QFontMetricsF(font).horizontalAdvance(activity.title) > text.width())
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.drawText(text, Qt::AlignCenter | Qt::TextWordWrap, activity.title);
    painter.end();
    return pngOf(image);
}

std::optional<QByteArray> pictureFile(const QString& name) {
    for (const Activity& activity : activities()) {
        const QString id = QString::number(activity.id);
        if (name == id + ".png")
            return icon(activity);
        if (name == id + "-page.png")
            return banner(activity, PAGE_PICTURE);
        if (name == id + "-tab.png")
            return banner(activity, TAB_PICTURE);
    }
    return std::nullopt;
}

QString picture(Site& site, int id, const char* kind) {
    return site.address(QString("images/activities/%1%2.png").arg(id).arg(kind));
}

/// The hands that the account has won at any table since it met the golden week.
int goldenWeekWins(Account& account) {
    ActivityProgress& progress = account.state.get<ActivityProgress>();
    return account.wins - progress.winsAtStart.emplace(progress.winsAtStart.value_or(account.wins));
}

/// The activities run through the month under way, as the servers' calendar dates it.
QString runningMonth(const Calendar& calendar) {
    const QDate today = calendar.wallTime().date();
    const QDate first(today.year(), today.month(), 1);
    return first.toString(PERIOD_DATE) + " - " + first.addDays(first.daysInMonth() - 1).toString(PERIOD_DATE);
}

QString claimAddress(Site& site, int id) {
    return site.address(QString("%1?mod=act&act=claim&actid=%2").arg(Site::MAIN_CGI).arg(id));
}

Value entryOf(Site& site, const Activity& activity, Account& account) {
    const ActivityProgress& progress = account.state.get<ActivityProgress>();
    Value entry = Value::object({
        {"actid", activity.id},
        {"title", activity.title},
        {"desc", activity.summary},
        {"cont", activity.rules},
        {"time", runningMonth(site.world().calendar)},
        {"img1", picture(site, activity.id, "-page")},
        {"img2", picture(site, activity.id, "-tab")},
        {"img4", picture(site, activity.id, "")},
        {"button", 1},
        {"button_url", claimAddress(site, activity.id)},
        {"gotoURL", site.address(QString("act/pages/%1.html").arg(activity.id))},
    });
    const auto set = [&entry](const char* key, const Value& value) { entry.set(key, value); };
    switch (activity.id) {
    case GOLDEN_WEEK:
        set("button_code", 0);
        set("button_cont", progress.isRewarded ? "Đã nhận" : "Nhận thưởng");
        set("button", progress.isRewarded ? 0 : 1);
        set("attend", progress.isRewarded ? 1 : 0);
        set("pb", 1);
        set("count", goldenWeekWins(account));
        set("target", WINS_NEEDED);
        set("rankFlag", GOLDEN_WEEK);
        set("rankTitle", "Top thắng nhiều nhất");
        break;
    case CARD_KING:
        set("button_code", 2);
        set("button_cont", "Mua VIP");
        set("local", Value::object({{"type", "vip"}, {"stab", "3"}}));
        set("attend", "0");
        set("rankFlag", CARD_KING);
        set("rankTitle", "Top Vua bài");
        break;
    case GOLDEN_HOUR:
        set("button_code", 13);
        set("button_cont", "Đổi mã");
        break;
    default:
        set("button_code", activity.id);
        set("button_cont", "Tham gia");
        break;
    }
    return entry;
}

/// The activities that the settings run; the activity centre shows the first three of them.
Value activityList(Site& site, const Call& call) {
    const std::vector<int>& running = call.world.settings.activities;
    Value list = Value::array();
    for (const Activity& activity : activities()) {
        if (std::ranges::find(running, activity.id) != running.end())
            list.append(entryOf(site, activity, call.account));
    }
    return list;
}

/// The golden week pays out once the wins are there, and once only: a claim whose answer was lost is answered
/// again as taken; the golden hour takes its serial code, once; an activity that has ended answers with the
/// site's page.
Value claim(const Call& call) {
    ActivityProgress& progress = call.account.state.get<ActivityProgress>();
    switch (call.form.integer("actid")) {
    case GOLDEN_WEEK:
        if (progress.isRewarded)
            return Value::object({{"message", "Bạn đã nhận thưởng Tuần lễ vàng rồi."}, {"target", 0}});
        if (const int wins = goldenWeekWins(call.account); wins < WINS_NEEDED) {
            return Value::object({{"message", QString("Bạn đã thắng %1 / %2 ván. Thắng đủ %2 ván để nhận %3.")
                                                  .arg(wins)
                                                  .arg(WINS_NEEDED)
                                                  .arg(chipsText(GOLDEN_WEEK_CHIPS))},
                                  {"count", wins},
                                  {"target", WINS_NEEDED}});
        }
        progress.isRewarded = true;
        call.world.changeMoney(call.account, GOLDEN_WEEK_CHIPS, World::Party::House, World::Tell::Client);
        return Value::object(
            {{"message", "Chúc mừng! Bạn nhận được " + chipsText(GOLDEN_WEEK_CHIPS) + "."}, {"target", 0}});
    case GOLDEN_HOUR:
        if (call.form.text("type") != SERIAL_CODE)
            return Value::object({{"message", "Mã không đúng, bạn kiểm tra lại nhé."}});
        if (!progress.usedCodes.insert(SERIAL_CODE).second)
            return Value::object({{"message", "Mã này bạn đã đổi rồi."}});
        call.world.changeMoney(call.account, SERIAL_CODE_CHIPS, World::Party::House, World::Tell::Client);
        ++call.account.state.get<WheelState>().times;
        return Value::object(
            {{"message", "Đổi mã thành công: " + chipsText(SERIAL_CODE_CHIPS) + " và vòng quay may mắn."},
             {"confirm", "Quay ngay"},
             {"cancel", "Để sau"},
             {"confirmCode", 3}});
    default: return QString("<html><body><h1>Sự kiện đã kết thúc</h1></body></html>");
    }
}

/// What the activity ranks its players by: the golden week the hands won, the card king the biggest pot.
qint64 rankedFigure(const Account& account, int activity) {
    return activity == CARD_KING ? account.biggestWin : account.wins;
}

/// The figure as the row shows it, which the game takes as it is: the biggest pot as an amount of chips, and
/// hands won grouped.
QString rankedText(const Account& account, int activity) {
    const qint64 figure = rankedFigure(account, activity);
    return activity == CARD_KING ? chipsText(figure) : groupedAmount(figure);
}

/// The activity's thirty best players among those who have played, the house's players with them, by the
/// figure that the activity counts; the same figure ranks the same player alike for everybody.
Value topThirty(const Call& call) {
    const int activity = call.form.integer("type");
    std::vector<const Account*> ranked;
    for (const auto& [uid, account] : call.world.accounts()) {
        if (account.isBot || account.logins > 0)
            ranked.push_back(&account);
    }
    const auto better = [activity](const Account* one, const Account* other) {
        const qint64 first = rankedFigure(*one, activity);
        const qint64 second = rankedFigure(*other, activity);
        return first != second ? first > second : one->uid < other->uid;
    };
    const auto shown = std::min<std::ptrdiff_t>(RANKED, std::ssize(ranked));
    std::partial_sort(ranked.begin(), ranked.begin() + shown, ranked.end(), better);
    Value rows = Value::array();
    for (const Account* account : ranked | std::views::take(shown)) {
        rows.append(Value::object({
            {"uid", account->uid},
            {"nick", account->nick},
            {"s_picture", account->picture},
            {"number", rankedText(*account, activity)},
        }));
    }
    return rows;
}

/// A reward code is taken once per account; an old one has run out.
Value rewardCode(const Call& call) {
    const QString code = call.form.text("code");
    ActivityProgress& progress = call.account.state.get<ActivityProgress>();
    if (code == EXPIRED_CODE)
        return result(-11);
    if (code != REWARD_CODE)
        return result(5);
    if (!progress.usedCodes.insert(code).second)
        return result(1);
    call.world.changeMoney(call.account, REWARD_CODE_CHIPS, World::Party::House, World::Tell::Client);
    return Value::object({{"ret", 0}, {"reward", chipsText(REWARD_CODE_CHIPS)}});
}

/// The pages that a login may name for showing by themselves, each with a button that asks for the next.
std::optional<QByteArray> page(const QString& name) {
    const QString number = name.section('.', 0, 0);
    if (!name.endsWith(".html") || number.isEmpty())
        return std::nullopt;
    return QString("<html><body style=\"background:#122646;color:#FFE38A;font-family:Roboto\">"
                   "<h1>Sự kiện %1</h1><button onclick=\"callAS(24)\">Tiếp tục</button></body></html>")
        .arg(number.toHtmlEscaped())
        .toUtf8();
}

} // namespace

void keep(Keeper& keeper, ActivityProgress& progress) {
    keeper("winsAtStart", progress.winsAtStart)("isRewarded", progress.isRewarded)("usedCodes",
                                                                                   progress.usedCodes);
}

void addActivities(Site& site) {
    site.folder("images/activities/", pictureFile);
    site.folder("act/pages/", page);
    site.operation("act/list", [&site](const Call& call) { return activityList(site, call); });
    site.operation("act/claim", claim);
    site.operation("actRank/topthirty", topThirty);
    site.operation("code/reward", rewardCode);
}

} // namespace cardora::devserver
