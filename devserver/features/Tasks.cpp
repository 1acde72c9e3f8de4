#include "devserver/base/ChipsText.h"
#include "devserver/base/Keeper.h"
#include "devserver/base/Png.h"
#include "devserver/features/TaskBook.h"
#include "devserver/http/Site.h"
#include "devserver/wire/Commands.h"
#include "devserver/world/AccountRecord.h"
#include "devserver/world/Deeds.h"
#include "devserver/world/Levels.h"
#include "devserver/world/World.h"

#include <QImage>
#include <QPainter>

#include <map>

namespace cardora::devserver {

namespace {

constexpr int ICON_SIZE = 76;
constexpr int REFUSED = -1;
constexpr int DONE_FOR_THE_DAY = 1;

/// How the servers see a task's progress.
enum class Seen {
    HANDS,
    WINS,
    TWO_WIN_STREAKS,
    THREE_WIN_STREAKS,
    BIGGEST_WIN,
    MIDDLE_WINS,
    SENIOR_WINS,
    PAYMENTS,
    GIFTS,
    PROPS,
    SPEAKERS,
    TICKETS,
    BOXES,
    KNOCKOUTS,
    TOURNAMENTS,
    KNOCKOUT_WINS,
    INVITATIONS,
    SHARES,
    LEVEL,
};

/// One step of a task. A later step names its own target, as a real server's list does; the first takes
/// the task's name and words.
struct Stage {
    int target;
    Chips money;
    QString name{};
    QString desc{};
};

struct Task {
    QString key;
    int id;
    QString name;
    QString desc;
    Seen seen;
    std::vector<Stage> stages;
    bool special = false;
    /// The icon's file; empty for the id's.
    QString url{};
    /// Another operation that claims it, as "mod_act".
    QString post{};
};

const std::vector<Task>& tasks() {
    static const std::vector<Task> all{
        {"pays", 101, "Nạp chip", "Nạp chip bất kỳ trong ngày", Seen::PAYMENTS, {{1, 20'000}}},
        {"wins",
         102,
         "Thắng 1 ván",
         "Thắng một ván ở bàn thường",
         Seen::WINS,
         {{1, 3'000}, {3, 8'000, "Thắng 3 ván", "Thắng ba ván ở bàn thường"}}},
        {"twoWinningStreak",
         103,
         "Thắng 2 ván liền",
         "Thắng hai ván liên tiếp ở bàn thường",
         Seen::TWO_WIN_STREAKS,
         {{1, 10'000}},
         true},
        {"threeWinningStreak",
         104,
         "Thắng 3 ván liền",
         "Thắng ba ván liên tiếp ở bàn thường",
         Seen::THREE_WIN_STREAKS,
         {{1, 15'000}}},
        {"pokers",
         105,
         "Chơi 2 ván",
         "Chơi hai ván ở bàn thường",
         Seen::HANDS,
         {{2, 5'000}, {5, 10'000, "Chơi 5 ván", "Chơi năm ván ở bàn thường"}}},
        {"maxWinChips",
         106,
         "Thắng lớn",
         "Thắng 5M chip trong một ván ở bàn thường",
         Seen::BIGGEST_WIN,
         {{5'000'000, 10'000}}},
        {"middleWins",
         107,
         "Thắng ở bàn trung cấp",
         "Thắng một ván ở bàn trung cấp",
         Seen::MIDDLE_WINS,
         {{1, 8'000}}},
        {"seniorWins",
         108,
         "Thắng ở bàn cao cấp",
         "Thắng một ván ở bàn cao cấp",
         Seen::SENIOR_WINS,
         {{1, 12'000}}},
        {"gifts", 109, "Tặng quà", "Tặng một món quà tại bàn", Seen::GIFTS, {{1, 2'000}}},
        {"props", 110, "Ném đạo cụ", "Ném hai đạo cụ tại bàn", Seen::PROPS, {{2, 2'000}}},
        {"matches", 111, "Đấu loại", "Tham gia một trận đấu loại", Seen::KNOCKOUTS, {{1, 5'000}}},
        {"joinTournaments", 112, "Giải đấu", "Tham gia một giải đấu", Seen::TOURNAMENTS, {{1, 5'000}}},
        {"winKnockouts",
         113,
         "Vô địch đấu loại",
         "Về nhất một trận đấu loại",
         Seen::KNOCKOUT_WINS,
         {{1, 20'000}}},
        {"boxs", 114, "Mở rương", "Mở một rương báu", Seen::BOXES, {{1, 2'000}}},
        {"speakers", 115, "Loa", "Dùng một chiếc loa", Seen::SPEAKERS, {{1, 2'000}}},
        {"lottos",
         116,
         "Hũ may mắn",
         "Mua một vé hũ may mắn",
         Seen::TICKETS,
         {{1, 3'000}},
         false,
         "lotto.png"},
        {"invites",
         117,
         "Mời bạn",
         "Mời một người bạn",
         Seen::INVITATIONS,
         {{1, 5'000}},
         false,
         {},
         "taskNew_invite"},
        {"shares", 118, "Chia sẻ", "Chia sẻ một khoảnh khắc", Seen::SHARES, {{1, 2'000}}},
        {"levels", 119, "Lên cấp 3", "Đạt cấp 3", Seen::LEVEL, {{3, 30'000}}},
    };
    return all;
}

/// One account's day: what the servers had seen of it when the day began, and how far each task has come.
/// A new day of the servers' calendar opens a new book.
struct TaskBook {
    static constexpr std::string_view KEPT_AS = "tasks";

    bool isOpen = false;
    Deeds deedsAtStart{};
    std::map<int, std::size_t> stages{};
    std::set<int> done{};
};

void keep(Keeper& keeper, TaskBook& book) {
    keeper("isOpen", book.isOpen)("deedsAtStart", book.deedsAtStart)("stages", book.stages)("done",
                                                                                            book.done);
}

TaskBook openedBook(Account& account) {
    return {.isOpen = true, .deedsAtStart = account.state.get<Deeds>()};
}

TaskBook& bookOf(Account& account) {
    TaskBook& book = account.state.get<TaskBook>();
    if (!book.isOpen)
        book = openedBook(account);
    return book;
}

TaskBook& bookOf(const Call& call) {
    return bookOf(call.account);
}

/// The counts of the deeds that a task follows, by the kind that sees it; the biggest win and the level are
/// the day's, not counts.
constexpr std::pair<Seen, int Deeds::*> COUNTED_DEEDS[] = {
    {Seen::HANDS, &Deeds::cashHands},
    {Seen::WINS, &Deeds::cashWins},
    {Seen::TWO_WIN_STREAKS, &Deeds::twoWinStreaks},
    {Seen::THREE_WIN_STREAKS, &Deeds::threeWinStreaks},
    {Seen::MIDDLE_WINS, &Deeds::middleWins},
    {Seen::SENIOR_WINS, &Deeds::seniorWins},
    {Seen::PAYMENTS, &Deeds::payments},
    {Seen::GIFTS, &Deeds::gifts},
    {Seen::PROPS, &Deeds::props},
    {Seen::SPEAKERS, &Deeds::speakers},
    {Seen::TICKETS, &Deeds::tickets},
    {Seen::BOXES, &Deeds::boxes},
    {Seen::KNOCKOUTS, &Deeds::knockouts},
    {Seen::TOURNAMENTS, &Deeds::tournaments},
    {Seen::KNOCKOUT_WINS, &Deeds::knockoutWins},
    {Seen::INVITATIONS, &Deeds::invitations},
    {Seen::SHARES, &Deeds::shares},
};

qint64 seenCount(Account& account, const TaskBook& book, Seen seen) {
    const Deeds& deeds = account.state.get<Deeds>();
    if (seen == Seen::LEVEL)
        return levelOf(account.experience);
    if (seen == Seen::BIGGEST_WIN)
        return deeds.biggestWinToday;
    const auto counted = std::ranges::find(COUNTED_DEEDS, seen, &std::pair<Seen, int Deeds::*>::first);
    return deeds.*counted->second - book.deedsAtStart.*counted->second;
}

qint64 seenCount(const Call& call, const TaskBook& book, Seen seen) {
    return seenCount(call.account, book, seen);
}

Value describe(const Call& call, const TaskBook& book, const Task& task) {
    const std::size_t stage =
        std::min(book.stages.count(task.id) ? book.stages.at(task.id) : 0, task.stages.size() - 1);
    const Stage& step = task.stages[stage];
    Value object = Value::object({{"id", task.id},
                                  {"name", step.name.isEmpty() ? task.name : step.name},
                                  {"desc", step.desc.isEmpty() ? task.desc : step.desc},
                                  {"rewardDesc", chipsText(step.money)},
                                  {"target", step.target},
                                  {"status", book.done.contains(task.id) ? 2 : 0}});
    if (task.special)
        object.set("special", 1);
    if (!task.url.isEmpty())
        object.set("url", task.url);
    if (!task.post.isEmpty())
        object.set("post", task.post);
    // What the servers have seen decides the claim of the level and of the task claimed its own way; a
    // claimed task says nothing of it, which would read as a task under way again.
    const bool isSeenHere = task.seen == Seen::LEVEL || !task.post.isEmpty();
    if (isSeenHere && !book.done.contains(task.id))
        object.set("canGet", seenCount(call, book, task.seen) >= task.stages[stage].target ? 1 : 0);
    return object;
}

Value listTasks(const Call& call) {
    const TaskBook& book = bookOf(call);
    Value list = Value::object();
    for (const Task& task : tasks())
        list.set(task.key, describe(call, book, task));
    return Value::object({{"ret", 0}, {"list", list}});
}

const Task* findTask(int id) {
    const auto& all = tasks();
    const auto found = std::ranges::find(all, id, &Task::id);
    return found == all.end() ? nullptr : &*found;
}

/// Pays a stage whose target the servers saw reached, and names the next one.
Value claimTask(const Call& call) {
    TaskBook& book = bookOf(call);
    const Task* task = findTask(call.form.integer("id"));
    if (!task || !task->post.isEmpty() || book.done.contains(task->id))
        return result(REFUSED);
    std::size_t& stage = book.stages[task->id];
    if (seenCount(call, book, task->seen) < task->stages[stage].target)
        return result(REFUSED);
    const Chips money = task->stages[stage].money;
    call.world.changeMoney(call.account, money, World::Party::House, World::Tell::Client);
    if (++stage < task->stages.size())
        return result(0).set("money", money).set("task", describe(call, book, *task));
    book.done.insert(task->id);
    return result(DONE_FOR_THE_DAY).set("money", money);
}

/// The task that is claimed by an operation of its own, once a day and once it is done.
Value claimInvitation(const Call& call) {
    TaskBook& book = bookOf(call);
    const Task* task = findTask(call.form.integer("id"));
    if (!task || task->post.isEmpty() || book.done.contains(task->id) ||
        seenCount(call, book, task->seen) < task->stages.front().target)
        return result(REFUSED);
    book.done.insert(task->id);
    call.world.changeMoney(call.account, task->stages.front().money, World::Party::House,
                           World::Tell::Client);
    return result(DONE_FOR_THE_DAY).set("money", task->stages.front().money);
}

/// The picture on each kind of task's icon, a glyph of the icon font that the game's art is drawn with.
char32_t glyphOf(Seen seen) {
    static const std::map<Seen, char32_t> glyphs{
        {Seen::HANDS, 0xF63A},             // cards
        {Seen::WINS, 0xF538},              // a trophy
        {Seen::TWO_WIN_STREAKS, 0xF238},   // a flame
        {Seen::THREE_WIN_STREAKS, 0xF238}, // a flame
        {Seen::BIGGEST_WIN, 0xF1A5},       // a crown
        {Seen::MIDDLE_WINS, 0xF539},       // a trophy with a ribbon
        {Seen::SENIOR_WINS, 0xF53B},       // a cup
        {Seen::PAYMENTS, 0xF116},          // notes
        {Seen::GIFTS, 0xF2A1},             // a gift
        {Seen::PROPS, 0xF1F5},             // a smile
        {Seen::SPEAKERS, 0xF0E6},          // a loudspeaker
        {Seen::TICKETS, 0xF516},           // a ticket
        {Seen::BOXES, 0xF3D6},             // a box
        {Seen::KNOCKOUTS, 0xF4E5},         // a sword
        {Seen::TOURNAMENTS, 0xF53A},       // an open trophy
        {Seen::KNOCKOUT_WINS, 0xF23C},     // a chequered flag
        {Seen::INVITATIONS, 0xF010},       // two people and a plus
        {Seen::SHARES, 0xF497},            // a share mark
        {Seen::LEVEL, 0xF05F},             // an arrow up
    };
    const auto found = glyphs.find(seen);
    constexpr char32_t STAR = 0xF4CE;
    return found != glyphs.end() ? found->second : STAR;
}

QByteArray icon(const Task& task) {
    QImage image(ICON_SIZE, ICON_SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient ground(ICON_SIZE / 2.0, ICON_SIZE / 3.0, ICON_SIZE * 0.7);
    ground.setStops({{0, QColor::fromHsv(task.id * 37 % 360, 150, 230)},
                     {1, QColor::fromHsv(task.id * 37 % 360, 200, 110)}});
    painter.setPen(QPen(QColor(0xFFE38A), 4));
    painter.setBrush(ground);
    painter.drawEllipse(QRectF(4, 4, ICON_SIZE - 8, ICON_SIZE - 8));
    painter.setPen(QColor(0xFFF6D8));
    QFont font("Material Design Icons");
    font.setPixelSize(ICON_SIZE / 2);
    painter.setFont(font);
    const char32_t glyph = glyphOf(task.seen);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromUcs4(&glyph, 1));
    painter.end();
    return pngOf(image);
}

/// Every task's icon; the lucky pot's file is broken on purpose, and is no picture.
std::optional<QByteArray> iconFile(const QString& name) {
    for (const Task& task : tasks()) {
        if (!task.url.isEmpty() && name == task.url)
            return QByteArray("this file is damaged");
        if (task.url.isEmpty() && name == QString::number(task.id) + ".png")
            return icon(task);
    }
    return std::nullopt;
}

} // namespace

std::optional<qint64> seenToday(Account& account, const QString& taskKey) {
    const auto& all = tasks();
    const auto task = std::ranges::find(all, taskKey, &Task::key);
    if (task == all.end())
        return std::nullopt;
    return seenCount(account, bookOf(account), task->seen);
}

void countPayment(World& world, Account& account, double paid) {
    ++account.state.get<Deeds>().payments;
    world.broadcast.tell(account.uid, Push::USER_PAY, Packet::fields().string(QString::number(paid, 'f', 0)));
}

void addTasks(Site& site) {
    // The game clears its counts at local midnight too.
    site.world().renewEachDay<TaskBook>([](TaskBook& book, Account& account) { book = openedBook(account); });
    site.world().renewEachDay<Deeds>([](Deeds& deeds, Account&) { deeds.beginDay(); });
    site.folder("images/mobileTask/", iconFile);
    site.loginFields([](World&, Account& account, Value&) { account.state.get<Deeds>().beginLogin(); });
    site.operation("taskNew/list", listTasks);
    site.operation("taskNew/reward", claimTask);
    site.operation("taskNew/invite", claimInvitation);
}

} // namespace cardora::devserver
