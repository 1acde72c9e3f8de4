/*
 * Runs a collection of twelve dolls in three groups of four, kept as counts in each account's
 * DollBook. Dolls come in through reports of played hands and from friends, and go out when a full
 * group is traded for chips and props or a doll is passed on. Trading a group opens the next,
 * which widens the set that bringADoll draws from. An ask to another person travels as mail and
 * waits for sendAsked, while one of the house's players meets it at once.
 */
#include "devserver/base/ChipsText.h"
#include "devserver/base/EmojiPicture.h"
#include "devserver/base/Keeper.h"
#include "devserver/features/DollBook.h"
#include "devserver/features/Mailbox.h"
#include "devserver/http/Site.h"
#include "devserver/world/Deeds.h"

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
// Also the answer for a group number out of range and for a group that is not open yet.
constexpr int TOO_FEW = 0;
constexpr int TRADED = 1;
constexpr int NOT_PLAYED = -1;

/// Twelve plush dolls, by position.
struct Doll {
    const char* name;
    const char* emoji;
};
// The order carries meaning: four neighbours form a group, the position indexes the counts in
// DollBook, and FIRST_PICTURE plus the position is the picture's number.
constexpr Doll DOLLS[DollBook::DOLLS] = {{"Gấu Nâu", "🧸"}, {"Thỏ Hồng", "🐰"},      {"Mèo Mướp", "🐱"},
                                         {"Cún Con", "🐶"},    {"Gấu Trúc", "🐼"},      {"Cáo Nhỏ", "🦊"},
                                         {"Heo Hồng", "🐷"},   {"Gà Con", "🐥"},        {"Sư Tử", "🦁"},
                                         {"Kỳ Lân", "🦄"},  {"Chim Cánh Cụt", "🐧"}, {"Khủng Long", "🦖"}};

/// What trading a full group pays: its chips and its gift bag of props, as the collection writes them.
struct GroupReward {
    Chips chips;
    const char* bag;
    int throwables;
    int experienceCards;
    int smallLoudspeakers;
};
// The bag text is only shown; exchange pays the three numbers after it, so text and numbers have
// to change together.
constexpr std::array<GroupReward, DollBook::GROUPS> GROUP_REWARDS{{
    {200'000, "Túi: 10 đạo cụ", 10, 0, 0},
    {1'000'000, "Túi: 30 đạo cụ", 30, 0, 0},
    {5'000'000, "Túi: 2 thẻ KN, 5 loa", 0, 2, 5},
}};

/// The mail templates of a friend's doll and of a friend's ask.
constexpr char GIVEN_BODY[] = "2";
constexpr char GIVEN_TITLE[] = "6";
constexpr char ASKED_BODY[] = "3";
constexpr char ASKED_TITLE[] = "7";

Value collection(const Call& call) {
    const DollBook& book = call.account.state.get<DollBook>();
    Value names = Value::array();
    Value pictures = Value::array();
    for (int position = 0; position < DollBook::DOLLS; ++position) {
        names.append(QString(DOLLS[position].name));
        pictures.append(FIRST_PICTURE + position);
    }
    Value rewards = Value::array();
    for (const GroupReward& reward : GROUP_REWARDS)
        rewards.append(groupedAmount(reward.chips)).append(QString(reward.bag));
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

// Groups count from 1 and exchanged from 0, so group 2 looks at exchanged[0], the trades of group
// 1. Trades are never taken back, so one is enough to keep the next group open.
bool isOpen(const DollBook& book, int group) {
    return group == 1 || book.exchanged[group - 2] > 0;
}

Value exchange(const Call& call) {
    DollBook& book = call.account.state.get<DollBook>();
    const int group = call.form.integer("group");
    if (group < 1 || group > DollBook::GROUPS || !isOpen(book, group))
        return result(TOO_FEW);
    // Group 2 starts at (2 - 1) * 4 = 4 and covers positions 4 to 7.
    const auto first = book.counts.begin() + (group - 1) * DollBook::PER_GROUP;
    // All four dolls are checked before one is taken, so a refused trade leaves the counts
    // untouched.
    if (std::any_of(first, first + DollBook::PER_GROUP, [](int count) { return count <= 0; }))
        return result(TOO_FEW);
    std::for_each(first, first + DollBook::PER_GROUP, [](int& count) { --count; });
    ++book.exchanged[group - 1];
    const GroupReward& reward = GROUP_REWARDS[group - 1];
    call.world.changeMoney(call.account, reward.chips, World::Party::House, World::Tell::Client);
    call.world.changeGoods(call.account, World::Good::Prop, reward.throwables, World::Party::House,
                           Prop::THROWABLE);
    call.world.changeGoods(call.account, World::Good::Prop, reward.experienceCards, World::Party::House,
                           Prop::DOUBLE_EXPERIENCE);
    call.world.changeGoods(call.account, World::Good::Prop, reward.smallLoudspeakers, World::Party::House,
                           Prop::SMALL_LOUDSPEAKER);
    return result(TRADED);
}

/// The game's report of its tenth hand since the last, taken only for hands that the servers saw played.
Value report(const Call& call) {
    DollBook& book = call.account.state.get<DollBook>();
    // The number passed is that of the reports already taken. Only bringADoll raises it, so a
    // refused report changes nothing in the book.
    if (!call.account.state.get<Deeds>().coverAnotherReport(book.reports))
        return result(NOT_PLAYED);
    bringADoll(book);
    return result(0);
}

constexpr int ASKS_PER_DAY = 5;

/// The marked friends of a give or an ask, or nothing when one of them is not the caller's friend.
std::optional<std::vector<Account*>> chosenFriends(const Call& call) {
    const QString list = call.form.text("uid_list");
    std::vector<Account*> friends;
    // Splitting an empty text would give one empty uid, so it becomes an empty list here, which
    // the callers answer differently from a stranger among the uids. A uid that appears twice is
    // kept twice and stands for two dolls.
    for (const QString& uid : list.isEmpty() ? QStringList() : list.split(',')) {
        Account* chosen = call.world.account(uid.toInt());
        if (!chosen || !call.account.friends.contains(chosen->uid))
            return std::nullopt;
        friends.push_back(chosen);
    }
    return friends;
}

QString dollFields(const Account& from, int position) {
    return QString("<#name##%1#><#doll##%2#>").arg(from.nick, DOLLS[position].name);
}

/// One doll of that position passes from one collection to the other, and its new holder hears of it.
void handOver(World& world, Account& from, Account& to, int position) {
    // Callers must have checked the position and that the giver holds the doll, as the count is
    // lowered without a test.
    --from.state.get<DollBook>().counts[position];
    DollBook& book = to.state.get<DollBook>();
    // A first gift makes the receiver a collector; without this, collection would leave out the
    // new counts.
    book.isCollecting = true;
    ++book.counts[position];
    deliverMail(world, to,
                {.kind = MailKind::FROM_FRIEND,
                 .body = GIVEN_BODY,
                 .bodyFields = dollFields(from, position),
                 .title = GIVEN_TITLE,
                 .titleFields = dollFields(from, position),
                 .from = from.uid,
                 .sender = from.nick});
}

bool isPosition(int position) {
    return position >= 0 && position < DollBook::DOLLS;
}

Value give(const Call& call) {
    DollBook& book = call.account.state.get<DollBook>();
    const auto friends = chosenFriends(call);
    const int position = call.form.integer("doll_id");
    if (!friends)
        return QString("-3");
    if (friends->empty())
        return QString("-1");
    // One doll leaves per chosen friend, so the whole number is needed up front: with 2 dolls and
    // 3 friends nothing is sent at all.
    if (!isPosition(position) || book.counts[position] < int(friends->size()))
        return QString("0");
    for (Account* chosen : *friends)
        handOver(call.world, call.account, *chosen, position);
    return QString("1");
}

/// The house's players keep no collection of their own and answer an ask at once with the doll; a person
/// finds the ask in the mail, which the doll's sending answers.
Value ask(const Call& call) {
    DollBook& book = call.account.state.get<DollBook>();
    const auto friends = chosenFriends(call);
    const int position = call.form.integer("doll_id");
    if (!friends)
        return QString("-3");
    if (friends->empty())
        return QString("-5");
    if (!isPosition(position))
        return QString("-1");
    if (book.asks >= ASKS_PER_DAY)
        return QString("-2");
    // One request costs one ask, however many friends it names, and the refusals above cost none.
    ++book.asks;
    for (Account* chosen : *friends) {
        if (chosen->isBot) {
            // The doll is created just before handOver takes it away, so the bot's count ends
            // where it began, for example 0, 1, 0.
            ++chosen->state.get<DollBook>().counts[position];
            handOver(call.world, *chosen, call.account, position);
            continue;
        }
        // No doll moves yet; askedDoll records which one is meant.
        deliverMail(call.world, *chosen,
                    {.kind = MailKind::FROM_FRIEND,
                     .body = ASKED_BODY,
                     .bodyFields = dollFields(call.account, position),
                     .title = ASKED_TITLE,
                     .titleFields = dollFields(call.account, position),
                     .from = call.account.uid,
                     .askedDoll = position});
    }
    return QString("1");
}

/// The answer to a friend's ask: one of the caller's dolls goes to the asker.
Value sendAsked(const Call& call) {
    Account* asker = call.world.account(call.form.integer("suid"));
    const int position = call.form.integer("dollid");
    if (!asker || asker == &call.account || !isPosition(position) ||
        call.account.state.get<DollBook>().counts[position] <= 0)
        return QString("0");
    handOver(call.world, call.account, *asker, position);
    return QString("1");
}

std::optional<QByteArray> dollPicture(const QString& name) {
    bool isNumber = false;
    // Reverses the numbering of collection: 305.png gives 305 - 301 = 4, the fifth doll. A name
    // that is no number converts to 0, so isNumber has to be tested as well.
    const int position = name.section('.', 0, 0).toInt(&isNumber) - FIRST_PICTURE;
    if (!isNumber || position < 0 || position >= DollBook::DOLLS)
        return std::nullopt;
    return emojiPicture(DOLLS[position].emoji, PICTURE_SIZE, EMOJI_SIZE);
}

} // namespace

void bringADoll(DollBook& book) {
    book.isCollecting = true;
    // Widens the range group by group and stops at the first closed one: 4 dolls at the start, 8
    // once group 1 has been traded, 12 once group 2 has been too.
    int open = DollBook::PER_GROUP;
    while (open < DollBook::DOLLS && isOpen(book, open / DollBook::PER_GROUP + 1))
        open += DollBook::PER_GROUP;
    // The count of reports picks the doll and is raised after use: with 4 dolls open, counts 0 to
    // 5 give positions 0, 1, 2, 3, 0, 1, while with 8 open a count of 5 gives position 5.
    ++book.counts[book.reports++ % open];
}

void keep(Keeper& keeper, DollBook& book) {
    keeper("counts", book.counts)("exchanged", book.exchanged)("isCollecting", book.isCollecting);
    keeper("reports", book.reports)("asks", book.asks);
}

void addDolls(Site& site) {
    // Only the asks start afresh; dolls, trades and the count of reports carry over.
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
    site.operation("doll/get", sendAsked);
    site.operation("doll/getTimes", [](const Call& call) {
        return QString::number(ASKS_PER_DAY - call.account.state.get<DollBook>().asks);
    });
    site.folder(PICTURES, dollPicture);
}

} // namespace cardora::devserver
