#include "devserver/base/GoodsNames.h"
#include "devserver/base/Keeper.h"
#include "devserver/features/TournamentBook.h"
#include "devserver/http/Site.h"
#include "devserver/room/KnockoutTables.h"
#include "devserver/room/Table.h"
#include "devserver/room/TournamentTables.h"
#include "devserver/wire/Commands.h"
#include "devserver/world/Deeds.h"
#include "devserver/world/Stakes.h"

#include <QDateTime>

#include <algorithm>
#include <ranges>

namespace cardora::devserver {

namespace {

constexpr QLatin1String NOT_FOUND{"0"};
/// The places that a finished run's tile crowns.
constexpr int PODIUM = 3;

enum Answer : int {
    SIGNED_UP = 1,
    GO_TO_TABLE = 2,
    CLOSED = -3,
    WRONG_CURRENCY = -7,
    NOT_ENOUGH_VX = -100,
    NOT_ENOUGH_CHIPS = -101,
    NOT_ENOUGH_SCORE = -102,
};

enum PayType : int { NO_CHOICE = 0, CHIPS = 1, VX = 2, SCORE = 3, INVITATION = 5 };

/// The invitation cards that a run of that kind takes as its fee.
constexpr int INVITATION_CARDS = 1;

Value describeTier(World& world, const SngTier& tier) {
    return Value::object({{"ty", tier.type},
                          {"applyCharge", tier.applyCharge},
                          {"serviceCharge", tier.serviceCharge},
                          {"points", tier.points},
                          {"num", KnockoutTables::waiting(world, tier)},
                          {"prize", tier.prizeList()},
                          {"ip", QString(HOST)},
                          {"port", tier.port},
                          {"max_num", tier.seats}});
}

Value sngList(const Call& call) {
    KnockoutTables::forgetMatchCutShort(call.account);
    Value tiers = Value::array();
    for (const SngTier& tier : call.world.state.get<TournamentBook>().tiers) {
        tiers.append(describeTier(call.world, tier));
    }
    return Value::object({{"sng", tiers}});
}

qint64 secondsUntil(const Call& call, Duration moment) {
    return qint64(std::chrono::floor<std::chrono::seconds>(moment - call.world.scheduler.now()).count());
}

/// The time as the phone's clock writes it, and the day as well for a run that has ended.
QString startText(const Call& call, const ScheduledRun& run) {
    return QDateTime::fromSecsSinceEpoch(call.world.calendar.unixTime(run.start))
        .toString(run.isEnd ? "dd/MM H:mm" : "H:mm");
}

/// The podium of a finished run, whose crowns its tile shows; the run keeps every place.
Value leadersOf(const Call& call, const ScheduledRun& run) {
    Value leaders = Value::array();
    for (Uid uid : run.leaders | std::views::take(PODIUM)) {
        if (const Account* account = call.world.account(uid)) {
            leaders.append(Value::object({{"uid", uid},
                                          {"url", call.world.settings.pictureAddress(account->picture)},
                                          {"name", account->nick}}));
        }
    }
    return leaders;
}

/// The currencies that a kind of buy-in accepts, the first named first.
std::vector<int> choicesOf(int kind) {
    switch (kind) {
    case ScheduledRun::CHIP: return {CHIPS};
    case ScheduledRun::VX: return {VX};
    case ScheduledRun::SCORE: return {SCORE};
    case ScheduledRun::CHIP_SCORE: return {CHIPS, SCORE};
    case ScheduledRun::VX_SCORE: return {VX, SCORE};
    case ScheduledRun::VX_CHIP: return {VX, CHIPS};
    case ScheduledRun::SCORE_CHIP: return {SCORE, CHIPS};
    case ScheduledRun::SCORE_VX: return {SCORE, VX};
    case ScheduledRun::CHIP_VX: return {CHIPS, VX};
    case ScheduledRun::INVITATION: return {INVITATION};
    default: return {};
    }
}

/// Whether the run takes its fee in that currency.
bool takes(const ScheduledRun& run, int payType) {
    const std::vector<int> choices = choicesOf(run.kind);
    return std::ranges::find(choices, payType) != choices.end();
}

Value describeRun(const Call& call, const ScheduledRun& run) {
    const bool isSignedUp = run.entrants.contains(call.account.uid);
    Value record = Value::object({{"mid", run.mid},
                                  {"time", call.world.calendar.unixTime(run.start)},
                                  {"pic", run.name},
                                  {"num", run.entrantCount()},
                                  {"isend", run.isEnd ? 1 : 0},
                                  {"bm", isSignedUp ? 1 : 0},
                                  {"st", startText(call, run)},
                                  {"ip", QString(HOST)},
                                  {"port", run.port()},
                                  {"rt", secondsUntil(call, run.start - TournamentBook::ENTRY_OPENS)},
                                  {"rit", secondsUntil(call, run.start)},
                                  {"drew", run.prizeList()},
                                  {"mtype", run.matchType},
                                  {"am", run.kind},
                                  // Only the fees that the run takes, as it charges them.
                                  {"chips", takes(run, CHIPS) ? run.chips : 0},
                                  {"mirrun", takes(run, VX) ? run.mirrun : 0},
                                  {"point", takes(run, SCORE) ? run.points : 0},
                                  {"ticket", takes(run, INVITATION) ? INVITATION_CARDS : 0},
                                  {"isSupportRebuy", run.isSupportRebuy ? 1 : 0}});
    if (run.isEnd) {
        record.set("hasReuslt", run.hasResult ? 1 : 0).set("playerArr", leadersOf(call, run));
    }
    return record;
}

/// A run that finished before the servers started, or that nobody else entered, was played by the house's
/// players alone: its field is that many of them, in the order they finished.
void recallField(const Call& call, ScheduledRun& run) {
    constexpr int PAST_FIELD = 27;
    const int fieldSize = run.isStarted ? TournamentBook::HOUSE_PLAYERS : PAST_FIELD + run.mid % 7;
    for (const auto& [uid, account] : call.world.accounts()) {
        if (std::ssize(run.leaders) == fieldSize) {
            return;
        }
        if (account.isBot && (uid + run.mid) % 3 == 0) {
            run.leaders.push_back(uid);
            run.field.insert(uid);
        }
    }
}

Value listNew(const Call& call) {
    const int type = call.form.integer("type");
    Value list = Value::array();
    for (ScheduledRun& run : call.world.state.get<TournamentBook>().runs) {
        if (run.isEnd && run.leaders.empty()) {
            recallField(call, run);
        }
        if (run.listType() == type || (type == 1 && run.listType() == 2)) {
            list.append(describeRun(call, run));
        }
    }
    return Value::object({{"type", type}, {"list", list}});
}

/// Takes the fee, tells the client the balance that it has paid from, or says why it cannot.
int pay(const Call& call, ScheduledRun& run, int payType) {
    const std::vector<int> choices = choicesOf(run.kind);
    if (payType == NO_CHOICE && choices.size() <= 1) {
        payType = choices.empty() ? NO_CHOICE : choices.front();
    }
    if (payType != NO_CHOICE && std::ranges::find(choices, payType) == choices.end()) {
        return WRONG_CURRENCY;
    }
    Account& account = call.account;
    switch (payType) {
    // Each fee comes from what the account holds in hand, and the ledger refuses one that it cannot pay.
    case CHIPS:
        if (!call.world.chargeMoney(account, run.chips, World::Tell::Client)) {
            return NOT_ENOUGH_CHIPS;
        }
        run.fees[account.uid] = {.chips = run.chips};
        break;
    case VX:
        if (!call.world.chargeGoods(account, World::Good::Gold, run.mirrun)) {
            return NOT_ENOUGH_VX;
        }
        run.fees[account.uid] = {.mirrun = run.mirrun};
        call.world.pushBalance(account);
        break;
    case SCORE:
        if (!call.world.chargeGoods(account, World::Good::Points, run.points)) {
            return NOT_ENOUGH_SCORE;
        }
        run.fees[account.uid] = {.points = run.points};
        break;
    case INVITATION:
        if (!call.world.chargeGoods(account, World::Good::Prop, INVITATION_CARDS, Prop::INVITATION_CARD)) {
            return CLOSED;
        }
        run.fees[account.uid] = {.cards = INVITATION_CARDS};
        break;
    default: break;
    }
    return SIGNED_UP;
}

Value apply(const Call& call) {
    TournamentBook& book = call.world.state.get<TournamentBook>();
    if (book.applyAnswer) {
        return result(*book.applyAnswer);
    }
    ScheduledRun* run = book.run(call.form.integer("mid"));
    if (!run || run->isEnd || run->start <= call.world.scheduler.now() ||
        call.form.number("time") != call.world.calendar.unixTime(run->start)) {
        return result(CLOSED);
    }
    if (!run->entrants.contains(call.account.uid)) {
        if (const int paid = pay(call, *run, call.form.integer("payType")); paid != SIGNED_UP) {
            return result(paid);
        }
        run->entrants.insert(call.account.uid);
    }
    if (call.world.scheduler.now() < run->start - TournamentBook::ENTRY_OPENS) {
        return result(SIGNED_UP);
    }
    TournamentTables::noteAsked(call.world, *run, call.account);
    return result(GO_TO_TABLE)
        .set("ip", QString(HOST))
        .set("port", run->port())
        .set("time", call.world.calendar.unixTime(run->start));
}

QString playerRow(const Settings& settings, const Account& account, std::optional<Chips> chips) {
    QString row =
        QStringLiteral("<plr><uid>%1</uid><tid>%2</tid><un>%3</un><pic>%4</pic>")
            .arg(account.uid)
            .arg(account.tableId)
            .arg(account.nick.toHtmlEscaped(), settings.pictureAddress(account.picture).toHtmlEscaped());
    if (chips) {
        row += QStringLiteral("<cp>%1</cp>").arg(*chips);
    }
    return row + "</plr>";
}

/// The players of a run by place: those still playing by their chips, then those out, the last out first.
QString players(const Call& call, const ScheduledRun& run) {
    QString rows;
    for (const Seat* seat : TournamentTables::standings(call.world, run)) {
        rows += playerRow(call.world.settings, *seat->account, seat->chips);
    }
    // Those who have signed up and not yet come hold their places too.
    for (Uid uid : run.entrants) {
        const Account* account = call.world.account(uid);
        if (account && !run.field.contains(uid)) {
            rows += playerRow(call.world.settings, *account, std::nullopt);
        }
    }
    for (Uid uid : run.leaders) {
        if (const Account* account = call.world.account(uid)) {
            rows += playerRow(call.world.settings, *account, std::nullopt);
        }
    }
    return rows;
}

QString detailOf(const Call& call) {
    ScheduledRun* run = call.world.state.get<TournamentBook>().run(call.form.integer("mid"));
    if (!run) {
        return "<root/>";
    }
    if (run->isEnd && run->leaders.empty()) {
        recallField(call, *run);
    }
    // A run that ended before the servers started lasted a couple of hours.
    constexpr Duration PAST_RUN_LENGTH = std::chrono::minutes(155);
    const Duration now = call.world.scheduler.now();
    const Duration elapsed = !run->isStarted ? (run->isEnd ? PAST_RUN_LENGTH : Duration::zero())
                             : run->isEnd    ? run->endedAt - run->startedAt
                                             : now - run->startedAt;
    const int playersLeft = run->isStarted && !run->isEnd
                                ? int(TournamentTables::standings(call.world, *run).size())
                            : run->isEnd ? 0
                                         : run->entrantCount();
    return QStringLiteral(
               "<root><detail><inum>%1</inum><rnum>%2</rnum><st>%3</st><dt>%4</dt></detail>%5</root>")
        .arg(run->entrantCount())
        .arg(playersLeft)
        .arg(startText(call, *run))
        .arg(std::chrono::floor<std::chrono::seconds>(elapsed).count())
        .arg(players(call, *run));
}

/// The table of a player, at whichever server it is reached.
Value track(const Call& call) {
    const Account* account = call.world.account(call.form.integer("trackUid"));
    const Table* table = account ? call.world.table(account->tableId) : nullptr;
    if (!table) {
        return QString(NOT_FOUND);
    }
    return QStringLiteral("<root><table><tid>%1</tid><ip>%2</ip><port>%3</port></table></root>")
        .arg(table->id())
        .arg(HOST)
        .arg(table->isMatch() ? table->rules.serverPort : ROOM_PORT);
}

/// The player's place by points among everybody, and how far the next one up is; the player's matches of
/// the kind asked for.
Value pointRank(const Call& call) {
    constexpr int KNOCKOUTS = 2;
    const Account& player = call.account;
    int ahead = 0;
    std::optional<int> nextUp;
    for (const auto& [uid, account] : call.world.accounts()) {
        if (account.points() > player.points()) {
            ++ahead;
            nextUp = std::min(nextUp.value_or(account.points()), account.points());
        }
    }
    const MatchRecord& record = call.account.state.get<MatchRecord>();
    const MatchResults& results =
        call.form.integer("type") == KNOCKOUTS ? record.knockouts : record.tournaments;
    enum Trend : int { UNKNOWN = 0, UP = 1, DOWN = 2 };
    const int trend = !results.wasLastPaid ? UNKNOWN : *results.wasLastPaid ? UP : DOWN;
    return Value::object({{"rank", QString::number(ahead + 1)},
                          {"dits", QString::number(nextUp.value_or(player.points()) - player.points())},
                          {"inCome", shortAmount(results.won)},
                          {"chain", trend},
                          {"prize", QStringLiteral("%1,%2,%3,%4")
                                        .arg(results.entries)
                                        .arg(results.podiums[0])
                                        .arg(results.podiums[1])
                                        .arg(results.podiums[2])},
                          {"soc", QString::number(player.points())}});
}

/// What the place of the run asked for wins, unless a test has set the prize.
Value reward(const Call& call) {
    TournamentBook& book = call.world.state.get<TournamentBook>();
    if (const auto& prize = book.prize) {
        Value answer = Value::object({{"desc", prize->desc}, {"props", prize->props}});
        if (!prize->goods.isEmpty()) {
            answer.set("goods_reward", 1)
                .set("goods_rwd_desc", prize->goods)
                .set("email", call.account.email);
        }
        return answer;
    }
    const ScheduledRun* run = book.run(call.form.integer("mid"));
    const Chips chips = run ? run->prizeOf(call.form.integer("rank")) : 0;
    return Value::object({{"desc", chips > 0 ? shortAmount(chips) + ' ' + GoodsName::CHIPS : QString()}});
}

Value contact(const Call& call) {
    return call.form.text("tel").trimmed().isEmpty() ? 0 : 1;
}

} // namespace

void keep(Keeper& keeper, EntryFee& fee) {
    keeper("chips", fee.chips)("mirrun", fee.mirrun)("points", fee.points)("cards", fee.cards);
}

void keep(Keeper& keeper, ScheduledRun& run) {
    keeper("mid", run.mid)("name", run.name).moment("start", run.start)("kind", run.kind)("chips", run.chips);
    keeper("mirrun", run.mirrun)("points", run.points)("matchType", run.matchType);
    keeper("isSupportRebuy", run.isSupportRebuy)("isStarted", run.isStarted)("isEnd", run.isEnd);
    keeper("hasResult", run.hasResult)("isDaily", run.isDaily)("firstPrize", run.firstPrize);
    keeper("isEntryAnnounced", run.isEntryAnnounced)
        .moment("startedAt", run.startedAt)
        .moment("endedAt", run.endedAt);
    keeper("entrants", run.entrants)("fees", run.fees)("leaders", run.leaders)("field", run.field);
    keeper("takingPart", run.takingPart);
    // A restart calls a run under way off, and asks the entrants of one to come again.
    keeper.passOver(run.askedAt).passOver(run.unattendedSince);
}

/// The schedule and its sign-ups; the tiers are the house's and the rest is set by tests.
void keep(Keeper& keeper, TournamentBook& book) {
    keeper("runs", book.runs);
    // The tiers are the house's, made with the servers; the answer and the prize are a test's.
    keeper.passOver(book.tiers).passOver(book.applyAnswer).passOver(book.prize);
}

bool hasAPlace(const ScheduledRun& run, Uid uid) {
    return std::ranges::find(run.leaders, uid) != run.leaders.end();
}

/// The tables of a run under way are gone after a restart, so the run is called off for each entrant that it
/// had not given a place yet: the fee comes back, and the run no longer counts toward the day's task. Those
/// already out keep their place and its prize, and paid their fee for them. A daily run comes again at its
/// hour on the next day.
void callOffInterruptedRuns(World& world) {
    for (ScheduledRun& run : world.state.get<TournamentBook>().runs) {
        if (!run.isStarted || run.isEnd)
            continue;
        for (const auto& [uid, fee] : run.fees) {
            Account* entrant = world.account(uid);
            if (!entrant || hasAPlace(run, uid))
                continue;
            world.changeMoney(*entrant, fee.chips, World::Party::House, World::Tell::Nobody);
            world.changeGoods(*entrant, World::Good::Gold, fee.mirrun, World::Party::House);
            world.changeGoods(*entrant, World::Good::Points, fee.points, World::Party::House);
            world.changeGoods(*entrant, World::Good::Prop, fee.cards, World::Party::House,
                              Prop::INVITATION_CARD);
        }
        for (const Uid uid : run.takingPart) {
            if (Account* entrant = world.account(uid); entrant && !hasAPlace(run, uid))
                --entrant->state.get<Deeds>().tournaments;
        }
        run.isEnd = true;
        run.entrants.clear();
        run.fees.clear();
    }
}

void addTournaments(Site& site) {
    site.world().onRestore([&world = site.world()] {
        callOffInterruptedRuns(world);
        KnockoutTables::refundInterrupted(world);
    });
    site.world().calendar.onNewDay([&world = site.world()](qint64) {
        world.state.get<TournamentBook>().renewDay(world.scheduler.now());
    });
    site.operation("sng/sngList", sngList);
    site.operation("match/listNew", listNew);
    site.operation("match/applyNewW", apply);
    site.operation("match/applyNew", apply);
    site.operation("match/detail", [](const Call& call) -> Value { return detailOf(call); });
    site.operation("match/rank", [](const Call& call) -> Value { return detailOf(call); });
    site.operation("match/track", track);
    site.operation("match/matchPointRank", pointRank);
    site.operation("match/reward", reward);
    site.operation("match/email", contact);
}

} // namespace cardora::devserver
