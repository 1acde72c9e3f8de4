/*
 * Runs three extras beside the tables: the bets of a slot machine, the lucky pot and the treasure
 * boxes. The slot machine is no more than login fields and a file of bets here. The pot is shared
 * by the whole world: ticket sales raise it, `winLuckyPot` takes a share out and records a prize,
 * and `claimPrize` later pays that prize to its winner. Treasure boxes belong to an account and
 * open one after another for time spent sitting, which `sit` and `stand` measure on the
 * scheduler's clock; a new day starts the ladder again.
 */
#include "devserver/base/Keeper.h"
#include "devserver/features/LuckyPot.h"
#include "devserver/features/TreasureBoxes.h"
#include "devserver/http/Site.h"
#include "devserver/world/Account.h"
#include "devserver/world/Deeds.h"

#include <QDateTime>

namespace cardora::devserver {

namespace {

constexpr int TIGER_MULTIPLE = 2;
constexpr Chips TIGER_MAX = 200'000'000;

/// The slot machine's bets by small blind: above `sb`, up to `mb`.
QByteArray betRanges() {
    struct Range {
        Chips above;
        Chips upTo;
    };
    constexpr std::array RANGES{
        Range{0, 100},          Range{100, 1'000},         Range{1'000, 10'000},
        Range{10'000, 100'000}, Range{100'000, 1'000'000}, Range{1'000'000, 100'000'000}};
    QByteArray document = "<root>\n";
    for (const auto& [above, upTo] : RANGES) {
        // The range from 100 to 1,000 gives `sb` 100, `mb` 1000 and the bets 1000, 2000 and 5000,
        // that is one, two and five times its upper end.
        document += QString("  <a><sb>%1</sb><mb>%2</mb><e>%3</e><f>%4</f><g>%5</g></a>\n")
                        .arg(above)
                        .arg(upTo)
                        .arg(upTo)
                        .arg(2 * upTo)
                        .arg(5 * upTo)
                        .toUtf8();
    }
    return document + "</root>\n";
}

constexpr int LUCKY_POT_POOL = 0x2008;
/// How the winners' list dates a prize.
constexpr char PRIZE_TIME[] = "yyyy-MM-dd HH:mm:ss";
/// The winners' list shows the newest prizes, this many.
constexpr int WINNERS_LISTED = 30;
constexpr int LUCKY_POT_PRIZE = 0x2007;

/// The share of the pool, in per cent, that each prize hand wins.
int shareOf(int handType) {
    // Any other hand type has a share of 0 and takes nothing from the pool.
    switch (handType) {
    case 9: return 10;
    case 10: return 30;
    case 11: return 80;
    default: return 0;
    }
}

Value rowOf(const Settings& settings, const LuckyPot::Prize& prize) {
    Value row = Value::object({{"uid", prize.uid},
                               {"url", settings.pictureAddress(prize.picture)},
                               {"name", prize.name},
                               {"lotteryMoney", prize.money},
                               {"time", QDateTime::fromSecsSinceEpoch(prize.time).toString(PRIZE_TIME)},
                               {"type", prize.handType},
                               {"id", QString::number(prize.id)}});
    // The keys count from 1, so the first card is "card1".
    for (std::size_t i = 0; i < prize.cards.size(); ++i)
        row.set(QString("card%1").arg(i + 1), prize.cards[i]);
    return row;
}

Value winners(const Call& call) {
    Value rows = Value::array();
    const std::vector<LuckyPot::Prize>& prizes = call.world.state.get<LuckyPot>().prizes;
    // Prizes are stored with the newest last, so walking backwards lists the newest first and the
    // limit cuts off the oldest.
    for (auto prize = prizes.rbegin(); prize != prizes.rend() && rows.size() < WINNERS_LISTED; ++prize)
        rows.append(rowOf(call.world.settings, *prize));
    return Value::object({{"rewardUids", rows}});
}

// Lists the caller's unclaimed prizes, oldest first and without a limit; "ret" is 1 when there is
// at least one.
Value waitingPrize(const Call& call) {
    Value rows = Value::array();
    for (const LuckyPot::Prize& prize : call.world.state.get<LuckyPot>().prizes) {
        if (prize.uid == call.account.uid && !prize.isClaimed)
            rows.append(rowOf(call.world.settings, prize));
    }
    return Value::object({{"ret", rows.items().empty() ? 0 : 1}, {"lottery", rows}});
}

/// A bare number: 0 for a prize paid now.
Value claimPrize(const Call& call) {
    for (LuckyPot::Prize& prize : call.world.state.get<LuckyPot>().prizes) {
        // The id alone is not enough: the prize must also be the caller's own and still unclaimed,
        // or the answer is "1". The pool is not touched here, since `winLuckyPot` already took the
        // money out of it.
        if (prize.id == call.form.number("id") && prize.uid == call.account.uid && !prize.isClaimed) {
            prize.isClaimed = true;
            call.world.changeMoney(call.account, prize.money, World::Party::House, World::Tell::Client);
            return "0";
        }
    }
    return "1";
}

/// The seconds sat for the box so far, the sitting under way included.
int satFor(const TreasureBoxes& boxes, const World& world) {
    // A negative `satSince` means that the player is standing. With 40 seconds saved and a sitting
    // that began at second 100, the result at second 130 is 40 + 30 = 70.
    const int sitting =
        boxes.satSince < 0s ? 0 : int(Seconds(world.scheduler.now() - boxes.satSince).count());
    return boxes.satSeconds + sitting;
}

/// What the box asks for still, and what it holds; none left holds "" and needs no time.
std::pair<int, Value> nextBox(const TreasureBoxes& boxes, const World& world) {
    if (boxes.next >= boxes.ladder.size())
        return {0, ""};
    const TreasureBoxes::Box& box = boxes.ladder[boxes.next];
    // Time beyond what the box asks for counts as none left: 90 seconds sat for a box of 60 give 0
    // and not -30.
    return {std::max(0, box.seconds - satFor(boxes, world)), box.chips};
}

Value getBox(const Call& call) {
    const auto [remainTime, chips] = nextBox(call.account.state.get<TreasureBoxes>(), call.world);
    return Value::object({{"code", 0}, {"rewardChip", chips}, {"remainTime", remainTime}});
}

Value sit(const Call& call) {
    auto& boxes = call.account.state.get<TreasureBoxes>();
    // A repeated request during a sitting leaves its start alone, so the time already sat is not
    // lost.
    if (boxes.satSince < 0s)
        boxes.satSince = call.world.scheduler.now();
    return result(0);
}

Value stand(const Call& call) {
    auto& boxes = call.account.state.get<TreasureBoxes>();
    // The sitting has to be added up before `satSince` is cleared, because `satFor` reads it.
    // Standing up twice adds nothing the second time.
    boxes.satSeconds = satFor(boxes, call.world);
    boxes.satSince = -1s;
    return result(0);
}

Value openBox(const Call& call) {
    auto& boxes = call.account.state.get<TreasureBoxes>();
    const auto [remainTime, chips] = nextBox(boxes, call.world);
    // A finished ladder also has a remaining time of 0, so only this check tells it from a box
    // that is ready, and it keeps the index below within the ladder.
    if (boxes.next >= boxes.ladder.size())
        return Value::object({{"code", -1}});
    if (remainTime > 0)
        return Value::object({{"code", 0}, {"remainTime", remainTime}});
    call.world.changeMoney(call.account, boxes.ladder[boxes.next].chips, World::Party::House,
                           World::Tell::Client);
    // `next` moves on only after the payment, which reads the chips at the old position. The
    // renewal of a new day sets it back to 0 but leaves `opened` as it is.
    ++boxes.next;
    ++boxes.opened;
    ++call.account.state.get<Deeds>().boxes;
    // Surplus time does not pass to the next box. A player who is still sitting starts counting
    // afresh from now, and one who has stood up stays marked as standing.
    boxes.satSeconds = 0;
    if (boxes.satSince >= 0s)
        boxes.satSince = call.world.scheduler.now();
    const auto [nextRemainTime, nextChips] = nextBox(boxes, call.world);
    return Value::object({{"code", 2}, {"nextRemainTime", nextRemainTime}, {"nextRewardChip", nextChips}});
}

} // namespace

void sellLuckyPotTicket(World& world, Chips price) {
    world.state.get<LuckyPot>().pool += price;
    tellLuckyPotPool(world);
}

void tellLuckyPotPool(World& world) {
    world.broadcast.tellEverybody(LUCKY_POT_POOL, Packet::fields().i64(world.state.get<LuckyPot>().pool));
}

void winLuckyPot(World& world, Account& account, int handType, const Cards& cards) {
    LuckyPot& pot = world.state.get<LuckyPot>();
    // A pool of 10,000,000 and hand type 10 give 10,000,000 * 30 / 100 = 3,000,000 and leave
    // 7,000,000. Multiplying first keeps the precision, and what the division drops stays in the
    // pool.
    const Chips money = pot.pool * shareOf(handType) / 100;
    pot.pool -= money;
    // The name and picture are stored with the prize, so the winners' list shows them as they were
    // at the win. The reference holds only until the vector grows again, and nothing is added
    // before its last use.
    const LuckyPot::Prize& prize =
        pot.prizes.emplace_back(LuckyPot::Prize{.id = pot.nextId++,
                                                .uid = account.uid,
                                                .name = account.nick,
                                                .picture = account.picture,
                                                .money = money,
                                                .handType = handType,
                                                .cards = cards,
                                                .time = world.calendar.unixTime()});
    Packet fields = Packet::fields();
    fields.i32(prize.uid)
        .string(prize.name)
        .string(world.settings.pictureAddress(prize.picture))
        .i64(prize.money)
        .i32(prize.handType);
    // No count is written ahead of the cards, so a reader of the packet has to know how many to
    // expect before the closing fields.
    for (const Card card : prize.cards)
        fields.i16(card);
    world.broadcast.tellEverybody(LUCKY_POT_PRIZE, fields.i64(0).i64(prize.id));
}

void keep(Keeper& keeper, LuckyPot::Prize& prize) {
    keeper("id", prize.id)("uid", prize.uid)("name", prize.name)("picture", prize.picture)("money",
                                                                                           prize.money);
    keeper("handType", prize.handType)("cards", prize.cards)("isClaimed", prize.isClaimed)("time",
                                                                                           prize.time);
}

// `nextId` is kept with the prizes so that new ones do not repeat the ids by which `claimPrize`
// finds them.
void keep(Keeper& keeper, LuckyPot& pot) {
    keeper("pool", pot.pool)("prizes", pot.prizes)("nextId", pot.nextId);
}

/// A restart stands the player up, so the seconds of a sitting under way are not kept.
void keep(Keeper& keeper, TreasureBoxes& boxes) {
    keeper("next", boxes.next)("satSeconds", boxes.satSeconds)("opened", boxes.opened);
    // The house's ladder, which a test may change, and the sitting that a restart ends.
    keeper.passOver(boxes.ladder).passOver(boxes.satSince);
}

void addMiniGames(Site& site) {
    site.loginField("slotSwitch", 1);
    site.loginField("TIGER_MULTIPLE", TIGER_MULTIPLE);
    site.loginField("TIGER_MAX", TIGER_MAX);
    site.loginField("SLOT_ROOT", site.file("slot/bets.xml", betRanges()));

    site.loginField("superLotto", 1);
    site.loginField("superLottoSB", 0);
    site.operation("duojindao/getRewardUids", winners);
    site.operation("duojindao/getUserReward", waitingPrize);
    site.operation("duojindao/reward", claimPrize);

    site.loginField("RoomAct", 1);
    // A new day's ladder starts from its first box, counting from midnight for a player who sits on.
    site.world().renewEachDay<TreasureBoxes>([&world = site.world()](TreasureBoxes& boxes, Account&) {
        boxes.next = 0;
        boxes.satSeconds = 0;
        if (boxes.satSince >= 0s)
            boxes.satSince = world.scheduler.now();
    });
    site.operation("treasureBox/get", getBox);
    site.operation("treasureBox/sit", sit);
    site.operation("treasureBox/stand", stand);
    site.operation("treasureBox/reward", openBox);
}

} // namespace cardora::devserver
