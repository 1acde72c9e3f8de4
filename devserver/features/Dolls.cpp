#include "devserver/base/EmojiPicture.h"
#include "devserver/base/Keeper.h"
#include "devserver/features/DollBook.h"
#include "devserver/http/Site.h"

#include <algorithm>

namespace cardora::devserver {

namespace {

constexpr char PICTURES[] = "images/mobileDoll/";
constexpr int PICTURE_SIZE = 96;
constexpr int EMOJI_SIZE = 80;
constexpr int FIRST_PICTURE = 301;
/// The activity's number, and what the login says while it runs.
constexpr int COLLECTION_ACTIVITY = 10;
constexpr int COLLECTION_OPEN = 1;
constexpr int TOO_FEW = 0;
constexpr int TRADED = 1;
constexpr Chips GROUP_CHIPS[] = {200'000, 1'000'000, 5'000'000};

/// Twelve plush dolls, by position.
struct Doll {
    const char* name;
    const char* emoji;
};
constexpr Doll DOLLS[DollBook::DOLLS] = {{"Gấu Nâu", "🧸"}, {"Thỏ Hồng", "🐰"},      {"Mèo Mướp", "🐱"},
                                         {"Cún Con", "🐶"},    {"Gấu Trúc", "🐼"},      {"Cáo Nhỏ", "🦊"},
                                         {"Heo Hồng", "🐷"},   {"Gà Con", "🐥"},        {"Sư Tử", "🦁"},
                                         {"Kỳ Lân", "🦄"},  {"Chim Cánh Cụt", "🐧"}, {"Khủng Long", "🦖"}};

const char* const REWARDS[] = {"200K", "Túi quà Đồng", "1M", "Túi quà Bạc", "5M", "Túi quà Vàng"};

Value collection(const Call& call) {
    const DollBook& book = call.account.state.get<DollBook>();
    Value names = Value::array();
    Value pictures = Value::array();
    for (int position = 0; position < DollBook::DOLLS; ++position) {
        names.append(QString(DOLLS[position].name));
        pictures.append(FIRST_PICTURE + position);
    }
    Value rewards = Value::array();
    for (const char* reward : REWARDS)
        rewards.append(QString(reward));
    Value counts = Value::array();
    if (book.isCollecting) {
        for (const int count : book.counts)
            counts.append(count);
    }
    return result(0)
        .set("id", Value::object({{"title", QString("Sưu tầm búp bê")},
                                  {"desc", rewards},
                                  {"cell", names},
                                  {"png", pictures}}))
        .set("info", counts)
        .set("exchg_times", Value::array().append(book.exchanged[0]).append(book.exchanged[1]));
}

bool isOpen(const DollBook& book, int group) {
    return group == 1 || book.exchanged[group - 2] > 0;
}

Value exchange(const Call& call) {
    DollBook& book = call.account.state.get<DollBook>();
    const int group = call.form.integer("group");
    if (group < 1 || group > DollBook::GROUPS || !isOpen(book, group))
        return result(TOO_FEW);
    const auto first = book.counts.begin() + (group - 1) * DollBook::PER_GROUP;
    if (std::any_of(first, first + DollBook::PER_GROUP, [](int count) { return count <= 0; }))
        return result(TOO_FEW);
    std::for_each(first, first + DollBook::PER_GROUP, [](int& count) { --count; });
    ++book.exchanged[group - 1];
    call.world.changeMoney(call.account, GROUP_CHIPS[group - 1]);
    return result(TRADED);
}

Value report(const Call& call) {
    bringADoll(call.account.state.get<DollBook>());
    return result(0);
}

constexpr int ASKS_PER_DAY = 5;

/// The marked friends of a give or an ask, or nothing when one of them is not a friend.
std::optional<QStringList> chosenFriends(const Call& call) {
    const QString list = call.form.text("uid_list");
    const QStringList uids = list.isEmpty() ? QStringList() : list.split(',');
    for (const QString& uid : uids) {
        if (!call.world.account(uid.toInt()))
            return std::nullopt;
    }
    return uids;
}

Value give(const Call& call) {
    DollBook& book = call.account.state.get<DollBook>();
    const auto uids = chosenFriends(call);
    const int position = call.form.integer("doll_id");
    if (!uids)
        return QString("-3");
    if (uids->isEmpty())
        return QString("-1");
    if (position < 0 || position >= DollBook::DOLLS || book.counts[position] < uids->size())
        return QString("0");
    book.counts[position] -= int(uids->size());
    return QString("1");
}

Value ask(const Call& call) {
    DollBook& book = call.account.state.get<DollBook>();
    const auto uids = chosenFriends(call);
    if (!uids)
        return QString("-3");
    if (uids->isEmpty())
        return QString("-5");
    if (book.asks >= ASKS_PER_DAY)
        return QString("-2");
    ++book.asks;
    return QString("1");
}

std::optional<QByteArray> dollPicture(const QString& name) {
    bool isNumber = false;
    const int position = name.section('.', 0, 0).toInt(&isNumber) - FIRST_PICTURE;
    if (!isNumber || position < 0 || position >= DollBook::DOLLS)
        return std::nullopt;
    return emojiPicture(DOLLS[position].emoji, PICTURE_SIZE, EMOJI_SIZE);
}

} // namespace

void bringADoll(DollBook& book) {
    book.isCollecting = true;
    int open = DollBook::PER_GROUP;
    while (open < DollBook::DOLLS && isOpen(book, open / DollBook::PER_GROUP + 1))
        open += DollBook::PER_GROUP;
    ++book.counts[book.reports++ % open];
}

void keep(Keeper& keeper, DollBook& book) {
    keeper("counts", book.counts)("exchanged", book.exchanged)("isCollecting", book.isCollecting);
    keeper("reports", book.reports)("asks", book.asks);
}

void addDolls(Site& site) {
    site.world().renewEachDay<DollBook>([](DollBook& book, Account&) { book.asks = 0; });
    // While the collection runs, the client counts the hands and reports every tenth.
    site.loginFields([](World& world, Account&, Value& record) {
        if (std::ranges::count(world.settings.activities, COLLECTION_ACTIVITY) > 0)
            record.set("dollOpen", COLLECTION_OPEN);
    });
    site.operation("doll/id", collection);
    site.operation("doll/exchange", exchange);
    site.operation("doll/report", report);
    site.operation("doll/send", give);
    site.operation("doll/ask", ask);
    site.operation("doll/getTimes", [](const Call& call) {
        return QString::number(ASKS_PER_DAY - call.account.state.get<DollBook>().asks);
    });
    site.folder(PICTURES, dollPicture);
}

} // namespace cardora::devserver
