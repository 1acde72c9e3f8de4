#include "devserver/world/Population.h"

#include "devserver/poker/HandRank.h"
#include "devserver/room/Table.h"
#include "devserver/world/Gifts.h"
#include "devserver/world/World.h"
#include "platform/core/Digest.h"

#include <QSet>

#include <algorithm>
#include <random>

namespace cardora::devserver {

namespace {

constexpr std::array MALE_NAMES{"Minh", "Tuấn", "Hùng", "Dũng", "Quân",  "Long", "Khoa",
                                "Nam",  "Phúc", "Bảo",  "Sơn",  "Thắng", "Huy",  "Việt"};
constexpr std::array MALE_FIRST{"Anh", "Đức", "Quốc", "Hoàng", "Văn", "Gia", "Hữu", "Thành", "Công", "Tiến"};
constexpr std::array FEMALE_NAMES{"Lan", "Hương", "Linh", "Trang", "Thảo", "Vy",  "Ngân",
                                  "Hà",  "Yến",   "Nhi",  "Quỳnh", "Châu", "Chi", "Trâm"};
constexpr std::array FEMALE_FIRST{"Ngọc", "Thu", "Mai", "Thùy", "Kim", "Mỹ", "Bích", "Diệu", "Khánh", "Hồng"};
constexpr std::array HOMETOWNS{"Hà Nội",  "Sài Gòn",   "Đà Nẵng",   "Huế",
                               "Cần Thơ", "Hải Phòng", "Nha Trang", "Đà Lạt"};
constexpr std::array MALE_FACES{1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
constexpr std::array FEMALE_FACES{2, 4, 6, 8, 10, 12, 14, 16, 18, 20};

constexpr int PHOTO_PERCENT = 12;
constexpr int VIP_PERCENT = 15;
/// Every so many seated residents, one wears a gift.
constexpr int GIFT_SPACING = 3;
constexpr int IDLE_RESIDENTS = 12;
/// A newcomer's circle: so many of the house's players at tables, and of those away from them, some online
/// and some gone for days.
constexpr int SEATED_FRIENDS = 7;
constexpr int ONLINE_FRIENDS = 3;
constexpr int OFFLINE_FRIENDS = 3;
/// Mixed into the world's seed with the user id, for the dice of one account's circle.
constexpr std::uint32_t CIRCLE_SALT = 0x9e3779b9;
/// Mixed into the world's seed with the user id, for the deals of one account's past.
constexpr std::uint32_t PAST_SALT = 0x85ebca6b;
/// A past's best hand is the best of as many seven-card deals as it won hands, up to so many.
constexpr int MOST_PAST_DEALS = 400;
constexpr int SEVEN_CARDS = 7;
/// Who has won has once held half again what it was given, and once won a fifth of it in one hand.
constexpr int MOST_MONEY_PERCENT = 150;
constexpr int BIGGEST_WIN_PERCENT = 20;

struct TableKind {
    int seats;
    bool isFast;
    int fewestBots;
    int mostBots;
};

constexpr auto TABLE_KINDS = std::to_array<TableKind>({
    {2, false, 1, 1},
    {5, false, 3, 4},
    {9, false, 5, 8},
    {5, true, 2, 4},
    {9, true, 4, 7},
});
constexpr TableKind FULL_TABLE{5, false, 5, 5};

/// What the house's players keep off the table, in millions, by the tier they play at; those who sit down
/// hold their stack on top of it.
struct Purse {
    Field field;
    int fewestMillions;
    int mostMillions;
};

constexpr auto PURSES = std::to_array<Purse>({
    {Field::Newcomer, 8, 60},
    {Field::Primary, 30, 600},
    {Field::Intermediate, 400, 3'000},
    {Field::Senior, 2'000, 6'000},
});
/// Players away from the tables keep what those of the middle tiers do.
constexpr Field IDLE_FIELD = Field::Primary;
/// A seated player's stack, in minimum buy-ins.
constexpr int FEWEST_BUY_INS = 5;
constexpr int MOST_BUY_INS = 16;
constexpr Duration FAST_TURN = std::chrono::seconds(10);

/// The face that every new person wears until choosing another.
constexpr int NEWCOMERS_FACE = MALE_FACES.front();

/// Gives a bot that wears a built-in face the first one of its sex, from its own on, that nobody at the table
/// wears yet, nor a newcomer who may sit down later: drawn at random, a full table would often show one face
/// two or three times.
void wearUnwornFace(Table& table, Account& bot) {
    const auto& faces = bot.isMale ? MALE_FACES : FEMALE_FACES;
    const auto drawn = std::find(faces.begin(), faces.end(), bot.picture.toInt());
    if (drawn == faces.end()) {
        return;
    }
    QSet<QString> worn{QString::number(NEWCOMERS_FACE)};
    for (const Seat* seat : table.seats()) {
        worn << seat->account->picture;
    }
    const auto first = static_cast<std::size_t>(drawn - faces.begin());
    for (std::size_t step = 0; step < faces.size(); ++step) {
        const QString face = QString::number(faces[(first + step) % faces.size()]);
        if (!worn.contains(face)) {
            bot.picture = face;
            return;
        }
    }
}

/// Gives a bot whose name somebody at the table already has the first family name, in the list's order, that
/// makes it a name of its own there; drawn at random, a full table often shows one name twice.
void takeUnusedName(Table& table, Account& bot) {
    QSet<QString> taken;
    for (const Seat* seat : table.seats()) {
        taken << seat->account->nick;
    }
    if (!taken.contains(bot.nick)) {
        return;
    }
    const QString given = bot.nick.section(' ', 1);
    for (const char* family : bot.isMale ? MALE_FIRST : FEMALE_FIRST) {
        const QString nick = QString(family) + ' ' + given;
        if (!taken.contains(nick)) {
            bot.nick = nick;
            return;
        }
    }
}

const Purse& purseOf(Field field) {
    return *std::ranges::find(PURSES, field, &Purse::field);
}

Chips purseFor(World& world, Field field) {
    const Purse& purse = purseOf(field);
    return world.chance.between(purse.fewestMillions, purse.mostMillions) * MILLION;
}

void seatBots(World& world, Table& table, int count) {
    const TableRules& rules = table.rules;
    while (table.playerCount() < count) {
        const int seat = rules.seatIds()[world.chance.between(0, rules.seats - 1)];
        if (!table.seat(seat)) {
            // Enough for the deepest stack it may sit down with, on top of what it keeps.
            Account& bot =
                addResidentAt(world, table, purseFor(world, rules.field) + rules.minBuyIn() * MOST_BUY_INS);
            bot.giftId = bot.uid % GIFT_SPACING == 0 ? 1 + bot.uid % GIFT_COUNT : 0;
            table.sitDown(bot, seat, rules.minBuyIn() * world.chance.between(FEWEST_BUY_INS, MOST_BUY_INS));
            table.seat(seat)->buysInAgain = true;
        }
    }
}

void addTable(World& world, Stake stake, TableKind kind) {
    TableRules rules{
        .seats = kind.seats, .smallBlind = stake.smallBlind, .field = stake.field, .waitsForPerson = false};
    if (kind.isFast) {
        rules.flag = TableRules::FAST;
        rules.turnTime = FAST_TURN;
    }
    seatBots(world, world.addTable(rules), world.chance.between(kind.fewestBots, kind.mostBots));
}

/// The first of the players who is not chosen yet and whose name nobody of the circle has, or none: a list of
/// friends that shows one name twice reads as a mistake.
Account* namesakeFree(const std::vector<Account*>& players, const std::vector<Account*>& chosen,
                      const QSet<QString>& names) {
    for (Account* player : players) {
        if (!names.contains(player->nick) && std::ranges::find(chosen, player) == chosen.end())
            return player;
    }
    return nullptr;
}

/// Draws the account's own circle among the house's players, with dice of its own, so that each account has
/// friends of its own and the world's dice draw as they would without it.
void befriendCircle(World& world, Account& person) {
    std::array<std::vector<Account*>, 3> groups;
    for (auto& [uid, other] : world.accounts()) {
        if (other.isBot)
            groups[other.tableId != 0 ? 0 : other.daysOffline == 0 ? 1 : 2].push_back(&other);
    }
    std::mt19937 dice(world.settings.seed ^ (CIRCLE_SALT * person.uid));
    constexpr std::array counts{SEATED_FRIENDS, ONLINE_FRIENDS, OFFLINE_FRIENDS};
    QSet<QString> names;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        std::vector<Account*> chosen;
        std::ranges::sample(groups[group], std::back_inserter(chosen), counts[group], dice);
        for (Account*& other : chosen) {
            if (names.contains(other->nick))
                other = namesakeFree(groups[group], chosen, names);
            if (!other)
                continue;
            names << other->nick;
            befriend(person, *other);
        }
    }
}

/// A person's account, opening with what it is given, with some friends among the bots.
Account& addPerson(World& world, Opening opening) {
    const Chips chips = opening.chips;
    Account& person = world.addAccount({.mostMoney = chips}, std::move(opening));
    person.nick = QString("Khách %1").arg(person.uid % 10'000, 4, 10, QChar('0'));
    person.picture = QString::number(NEWCOMERS_FACE);
    befriendCircle(world, person);
    return person;
}

/// A best hand as the records keep it: the type, and then each card's suit and value, in hexadecimal, the
/// cards that make the type first, as a player lays them out. A royal flush is kept as the straight flush it
/// also is.
QString bestHandRecord(HandType type, Cards cards) {
    const auto made = [dealt = cards](Card card) {
        return std::pair(std::ranges::count(dealt, valueOf(card), valueOf), valueOf(card));
    };
    std::ranges::stable_sort(cards, std::greater{}, made);
    QString record =
        QString::number(std::min(static_cast<int>(type), static_cast<int>(HandType::StraightFlush)), 16);
    for (const Card card : cards) {
        record += QString::number(suitOf(card), 16) + QString::number(valueOf(card), 16);
    }
    return record;
}

/// The best of so many seven-card deals, with dice of the account's own, so that the world's dice draw as
/// they would without it.
QString bestOfDeals(const World& world, const Account& account, int deals) {
    std::mt19937 dice(world.settings.seed ^ (PAST_SALT * static_cast<std::uint32_t>(account.uid)));
    const Cards deck = fullDeck();
    Cards best;
    HandRank bestRank;
    for (int deal = 0; deal < deals; ++deal) {
        Cards dealt;
        std::ranges::sample(deck, std::back_inserter(dealt), SEVEN_CARDS, dice);
        if (const HandRank rank = rankHand(dealt); best.empty() || rank > bestRank) {
            best = dealt;
            bestRank = rank;
        }
    }
    return best.empty() ? QString() : bestHandRecord(bestRank.type, bestFive(best));
}

/// A past of so many hands won and lost by an account given `money`, and the records that follow from it: the
/// most it held, its biggest win and its best hand. One who never won has neither of the last two.
void givePast(World& world, Account& account, int wins, int losses, Chips money) {
    account.wins = wins;
    account.losses = losses;
    account.mostMoney = std::max(account.mostMoney, wins > 0 ? money * MOST_MONEY_PERCENT / 100 : money);
    account.biggestWin = wins > 0 ? money * BIGGEST_WIN_PERCENT / 100 : 0;
    account.bestHand = bestOfDeals(world, account, std::min(wins, MOST_PAST_DEALS));
}

void addEmailAccount(World& world) {
    constexpr Chips chips = 320 * MILLION;
    Account& account = addPerson(world, {.chips = chips, .bank = 150 * MILLION, .gold = 120});
    account.nick = "Nguyễn An";
    account.picture = QString::number(MALE_FACES[2]);
    account.hometown = HOMETOWNS.front();
    account.experience = 2'600;
    givePast(world, account, 214, 498, chips);
    account.logins = 40;
    account.email = world.settings.email;
    account.passwordDigest = md5(world.settings.password);
}

} // namespace

void populate(World& world) {
    for (const Stake stake : STAKES) {
        for (const TableKind kind : TABLE_KINDS) {
            addTable(world, stake, kind);
        }
        if (stake.field == Field::Senior) {
            addTable(world, stake, FULL_TABLE);
        }
    }
    for (int index = 0; index < IDLE_RESIDENTS; ++index) {
        Account& resident = addResident(world, purseFor(world, IDLE_FIELD));
        resident.daysOffline = std::max(0, index - IDLE_RESIDENTS / 2);
    }
    addEmailAccount(world);
    world.player = &addNewcomer(world);
}

Account& addResident(World& world, Chips money) {
    Chance& chance = world.chance;
    Account& bot = world.addAccount({.isBot = true, .isMale = chance.percent(55)}, {.chips = money});
    bot.nick = QString(chance.oneOf(bot.isMale ? MALE_FIRST : FEMALE_FIRST)) + ' ';
    bot.nick += chance.oneOf(bot.isMale ? MALE_NAMES : FEMALE_NAMES);
    bot.picture = chance.percent(PHOTO_PERCENT)
                      ? QString("images/photos/%1.png").arg(bot.uid)
                      : QString::number(chance.oneOf(bot.isMale ? MALE_FACES : FEMALE_FACES));
    bot.hometown = chance.oneOf(HOMETOWNS);
    bot.vip = chance.percent(VIP_PERCENT) ? chance.between(1, 4) : 0;
    const int wins = chance.between(20, 3'000);
    givePast(world, bot, wins, wins * chance.between(150, 400) / 100, money);
    bot.experience = 4 * bot.wins + bot.losses;
    world.changeGoods(bot, World::Good::Points, chance.between(0, 5'000), World::Party::House);
    return bot;
}

Account& addResidentAt(World& world, Table& table, Chips money) {
    Account& bot = addResident(world, money);
    wearUnwornFace(table, bot);
    takeUnusedName(table, bot);
    return bot;
}

Account& addNewcomer(World& world) {
    return addPerson(world, {.chips = STARTING_CHIPS});
}

Chips mostInHandOfABot(const World& world, const Account& bot) {
    const Table* table = world.table(bot.tableId);
    if (!table || table->isMatch())
        return purseOf(IDLE_FIELD).mostMillions * MILLION;
    return purseOf(table->rules.field).mostMillions * MILLION + table->rules.minBuyIn() * MOST_BUY_INS;
}

void befriend(Account& one, Account& other) {
    one.friends.insert(other.uid);
    other.friends.insert(one.uid);
}

} // namespace cardora::devserver
