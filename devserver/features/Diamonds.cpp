/*
 * Works out diamonds from the hands an account has played, trades them for chips and ranks players
 * by what they earned each day. The current total is computed on demand from hand counts and the
 * rules' rates; the account's book holds what is subtracted from it: the diamonds spent and the
 * total at the last day's close. At a new day closeDiamondDay turns the running standings into
 * yesterday's places and moves that baseline, and ranking, claim and checkRank then read the
 * places it left.
 */
#include "devserver/base/ChipsText.h"
#include "devserver/base/Keeper.h"
#include "devserver/features/DiamondState.h"
#include "devserver/http/Site.h"
#include "devserver/world/PlayedHands.h"
#include "devserver/world/Stakes.h"

#include <algorithm>
#include <ranges>

namespace cardora::devserver {

namespace {

// Failures of an exchange are negative because success answers with the diamonds that remain,
// which is 0 or more.
constexpr int TOO_FEW = -1;
constexpr int CLOSED = -2;
constexpr int NO_RANKING = 0;
constexpr int RANKED = 1;
constexpr int TODAY = 0;
constexpr int GRANTED = 1;
constexpr int REFUSED = 0;
constexpr int LISTED = 30;
// Serves as the number of exchange tiers too, so the rules' thresholds, prizes and open flags are
// indexed up to PODIUM - 1.
constexpr int PODIUM = int(DIAMOND_PODIUM_PRIZES.size());
/// The activity's number among those that the settings run.
constexpr int DIAMOND_ACTIVITY = 17;

DiamondRules& rulesOf(World& world) {
    return world.state.get<DiamondRules>();
}

Value listOf(const auto& entries) {
    Value list = Value::array();
    for (const auto& entry : entries)
        list.append(entry);
    return list;
}

/// The highest tier that is open and that the player's diamonds reach, or 0.
int openTier(const Call& call) {
    const DiamondRules& rules = rulesOf(call.world);
    const int diamonds = diamondsOf(call.world, call.account);
    // Going down from the top makes the first match the highest one, and a closed tier is passed
    // over in favour of a lower open one.
    for (int tier = PODIUM; tier >= 1; --tier) {
        if (rules.open[tier - 1] && diamonds >= rules.thresholds[tier - 1])
            return tier;
    }
    return 0;
}

/// What the account's hands at the listed blinds have earned, spent or not.
int earnedOf(World& world, Account& account) {
    const DiamondRules& rules = rulesOf(world);
    const auto& hands = account.state.get<PlayedHands>().bySmallBlind;
    int earned = 0;
    // Blinds and rates pair up by position, and the shorter list ends the sum. 100 hands at a rate
    // of 2 and 10 at a rate of 5 make 250. The rates are applied anew at each call, so a changed
    // rate also revalues hands already played.
    for (std::size_t position = 0; position < rules.blinds.size() && position < rules.rates.size();
         ++position) {
        if (const auto played = hands.find(rules.blinds[position]); played != hands.end())
            earned += played->second * rules.rates[position];
    }
    return earned;
}

/// The place in a ranking of the account, or the place of those that it does not list.
int placeIn(const std::vector<DiamondStanding>& standings, const Call& call) {
    const auto found = std::ranges::find(standings, call.account.uid, &DiamondStanding::uid);
    return found == standings.end() ? rulesOf(call.world).outsidePlace : int(found - standings.begin()) + 1;
}

int todayPlace(const Call& call) {
    return placeIn(diamondStandingsToday(call.world), call);
}

bool isOwed(const Call& call) {
    const DiamondBook& book = call.account.state.get<DiamondBook>();
    // Place 0 means no podium. claimedOn blocks a second claim on the same day, and the next day's
    // close writes a new place, so a prize left unclaimed lapses then.
    return book.yesterdayPlace >= 1 && book.yesterdayPlace <= PODIUM &&
           book.claimedOn != call.world.calendar.today();
}

Value show(const Call& call) {
    const DiamondRules& rules = rulesOf(call.world);
    return result(0)
        .set("desc", listOf(rules.prizes | std::views::transform(chipsText)))
        .set("exchangeNum", listOf(rules.thresholds))
        .set("on", listOf(std::vector<int>(rules.open.begin(), rules.open.end())))
        .set("exchange", listOf(rules.rates))
        .set("exchangeRule", listOf(rules.blinds))
        .set("diamond", diamondsOf(call.world, call.account))
        .set("rank", todayPlace(call));
}

Value exchange(const Call& call) {
    DiamondRules& rules = rulesOf(call.world);
    const int tier = call.form.integer("id");
    if (tier < 1 || tier > PODIUM || !rules.open[tier - 1])
        return result(CLOSED);
    const int threshold = rules.thresholds[tier - 1];
    if (diamondsOf(call.world, call.account) < threshold)
        return result(TOO_FEW);
    // The hand counts stay as they are and only spent grows, so the balance falls at once: with
    // 500 diamonds and a threshold of 300, the reply is 200.
    call.account.state.get<DiamondBook>().spent += threshold;
    call.world.changeMoney(call.account, rules.prizes[tier - 1], World::Party::House, World::Tell::Client);
    return result(diamondsOf(call.world, call.account));
}

/// A player on yesterday's podium keeps the place that the day's end gave, or that a claim still owes.
int yesterdayPlace(const Call& call) {
    const DiamondBook& book = call.account.state.get<DiamondBook>();
    // A rank below the podium has yesterdayPlace 0 and comes from yesterdayRank; both are 0 for a
    // player who earned nothing yesterday.
    return book.yesterdayPlace >= 1  ? book.yesterdayPlace
           : book.yesterdayRank >= 1 ? book.yesterdayRank
                                     : rulesOf(call.world).outsidePlace;
}

Value ranking(const Call& call) {
    const bool isToday = call.form.integer("type") == TODAY;
    // Today's standings are built anew and hold everyone who earned; yesterday's were cut to
    // LISTED rows, which is why the caller's own place for that day comes from the book.
    const std::vector<DiamondStanding> standings =
        isToday ? diamondStandingsToday(call.world) : call.world.state.get<DiamondDays>().yesterday;
    // A day on which nobody earned a diamond has no ranking.
    const bool isEmpty = rulesOf(call.world).emptyRankings || standings.empty();
    // The caller's own values are sent even when the list is empty. The field see is 0 while a
    // podium prize waits to be claimed, otherwise 1.
    Value reply = result(isEmpty ? NO_RANKING : RANKED)
                      .set("rank", isToday ? placeIn(standings, call) : yesterdayPlace(call))
                      .set("see", isOwed(call) ? 0 : 1)
                      .set("diamond", diamondsOf(call.world, call.account));
    Value rows = Value::array();
    for (std::size_t row = 0; !isEmpty && row < standings.size() && row < LISTED; ++row) {
        const DiamondStanding& standing = standings[row];
        rows.append(Value::object({{"nick", standing.nick},
                                   {"num", standing.diamonds},
                                   {"s_picture", call.world.settings.pictureAddress(standing.picture)},
                                   {"uid", standing.uid}}));
    }
    return reply.set("data", rows);
}

Value claim(const Call& call) {
    DiamondBook& book = call.account.state.get<DiamondBook>();
    if (!isOwed(call) || call.form.integer("id") != book.yesterdayPlace)
        return result(REFUSED);
    // From here on isOwed is false, so a repeated claim on the same day gets REFUSED.
    book.claimedOn = call.world.calendar.today();
    const Chips prize = DIAMOND_PODIUM_PRIZES[book.yesterdayPlace - 1];
    call.world.changeMoney(call.account, prize, World::Party::House, World::Tell::Client);
    return result(GRANTED).set("desc", chipsText(prize));
}

Value checkRank(const Call& call) {
    return result(isOwed(call) ? call.account.state.get<DiamondBook>().yesterdayPlace : 0);
}

/// Running the diamond activity turns its skin on, unless a test has chosen one.
int skinOf(const World& world, const DiamondRules& rules) {
    const bool runs =
        std::ranges::find(world.settings.activities, DIAMOND_ACTIVITY) != world.settings.activities.end();
    // Only OFF gives way to the running activity; another skin set in the rules stays.
    return rules.skin == DiamondRules::OFF && runs ? DiamondRules::DIAMONDS : rules.skin;
}

void addSwitch(World& world, Account&, Value& record) {
    const DiamondRules& rules = rulesOf(world);
    record.set("diamond", skinOf(world, rules))
        .set("exchangeRule", listOf(rules.blinds))
        .set("exchange", listOf(rules.rates))
        .set("exchangeNum", listOf(rules.thresholds));
}

} // namespace

int diamondsOf(World& world, Account& account) {
    return earnedOf(world, account) - account.state.get<DiamondBook>().spent;
}

// Spent diamonds are not subtracted, so an exchange does not cost a player their place in the
// ranking. A total of 700 with 650 at the last close gives 50 for today.
int diamondsToday(World& world, Account& account) {
    return earnedOf(world, account) - account.state.get<DiamondBook>().earnedBeforeToday;
}

std::vector<DiamondStanding> diamondStandingsToday(World& world) {
    std::vector<DiamondStanding> standings;
    for (auto& [uid, account] : world.accounts()) {
        if (const int diamonds = diamondsToday(world, account); diamonds > 0)
            standings.push_back({uid, account.nick, account.picture, diamonds});
    }
    // The stable sort leaves accounts with equal diamonds in the order of world.accounts(); they
    // still get different places.
    std::ranges::stable_sort(standings, std::greater{}, &DiamondStanding::diamonds);
    return standings;
}

void closeDiamondDay(World& world) {
    // Taken before a book changes, because the loop moves the baseline from which the standings
    // are computed.
    std::vector<DiamondStanding> standings = diamondStandingsToday(world);
    for (auto& [uid, account] : world.accounts()) {
        DiamondBook& book = account.state.get<DiamondBook>();
        const auto found = std::ranges::find(standings, uid, &DiamondStanding::uid);
        book.yesterdayRank = found == standings.end() ? 0 : int(found - standings.begin()) + 1;
        // Rank 0 passes this test as well and gives place 0, so a player without diamonds that day
        // is owed nothing.
        book.yesterdayPlace = book.yesterdayRank <= PODIUM ? book.yesterdayRank : 0;
        book.earnedBeforeToday = earnedOf(world, account);
    }
    // Cut only after the loop, so a player in place 45 still gets yesterdayRank 45 though only 30
    // rows are kept.
    standings.resize(std::min<std::size_t>(standings.size(), LISTED));
    world.state.get<DiamondDays>().yesterday = std::move(standings);
}

void keep(Keeper& keeper, DiamondBook& book) {
    keeper("spent", book.spent)("yesterdayPlace", book.yesterdayPlace)("yesterdayRank", book.yesterdayRank);
    keeper("claimedOn", book.claimedOn)("earnedBeforeToday", book.earnedBeforeToday);
}

void keep(Keeper& keeper, DiamondStanding& standing) {
    keeper("uid", standing.uid)("nick", standing.nick)("picture", standing.picture)("diamonds",
                                                                                    standing.diamonds);
}

void keep(Keeper& keeper, DiamondDays& days) {
    keeper("yesterday", days.yesterday);
}

void addDiamonds(Site& site) {
    site.world().calendar.onNewDay([&world = site.world()](qint64) { closeDiamondDay(world); });
    site.operation("diamond/show", show);
    site.operation("diamond/reward", exchange);
    site.operation("diamond/check", [](const Call& call) { return result(openTier(call)); });
    site.operation("diamond/rank", ranking);
    site.operation("diamond/rankReward", claim);
    site.operation("diamond/checkRank", checkRank);
    site.loginFields(addSwitch);
}

} // namespace cardora::devserver
