#include "devserver/base/Chance.h"
#include "devserver/base/ChipsText.h"
#include "devserver/base/Keeper.h"
#include "devserver/features/DiamondState.h"
#include "devserver/http/Site.h"
#include "devserver/world/PlayedHands.h"
#include "devserver/world/Stakes.h"

#include <algorithm>
#include <numeric>

namespace cardora::devserver {

namespace {

constexpr int TOO_FEW = -1;
constexpr int CLOSED = -2;
constexpr int NO_RANKING = 0;
constexpr int RANKED = 1;
constexpr int TODAY = 0;
constexpr int GRANTED = 1;
constexpr int REFUSED = 0;
constexpr int LISTED = 30;
constexpr int PODIUM = 3;
constexpr int TOP_DIAMONDS = 9'000;
constexpr int DIAMONDS_PER_PLACE = 280;
/// Yesterday's list starts up to this much above today's top and steps down by a drawn amount from one
/// place to the next, never below nothing.
constexpr int TOP_SPREAD = 600;
constexpr int FEWEST_PER_PLACE = 100;
constexpr int MOST_PER_PLACE = 290;
static_assert(TOP_DIAMONDS > (LISTED - 1) * MOST_PER_PLACE);
/// Keeps yesterday's draws apart from those of the other dice that the run's seed starts.
constexpr std::uint32_t YESTERDAY_DICE = 0x9E37'79B9;
constexpr Chips PODIUM_PRIZE[] = {5'000'000, 2'000'000, 1'000'000};
/// The activity's number among those that the settings run.
constexpr int DIAMOND_ACTIVITY = 17;

const QStringList RIVALS{"Minh Khôi", "Thu Hà",    "Bảo Anh",   "Quốc Huy", "Lan Chi",   "Đức Anh",
                         "Ngọc Mai",  "Tuấn Kiệt", "Phương Vy", "Hải Đăng", "Thanh Tâm", "Gia Bảo"};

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
    for (int tier = PODIUM; tier >= 1; --tier) {
        if (rules.open[tier - 1] && diamonds >= rules.thresholds[tier - 1])
            return tier;
    }
    return 0;
}

int rivalDiamonds(int place) {
    return TOP_DIAMONDS - (place - 1) * DIAMONDS_PER_PLACE;
}

/// One of the listed rivals, by their place in today's ranking.
struct Rival {
    int number;
    int diamonds;
};

/// Today's rivals in place order.
std::vector<Rival> todaysRivals() {
    std::vector<Rival> rivals;
    for (int place = 1; place <= LISTED; ++place)
        rivals.push_back({place - 1, rivalDiamonds(place)});
    return rivals;
}

/// Yesterday's: the same rivals in an order and with counts drawn from the run's seed, so the list stays the
/// same for the whole run and differs from today's.
std::vector<Rival> yesterdaysRivals(const World& world) {
    Chance chance(world.settings.seed ^ YESTERDAY_DICE);
    std::vector<int> order(LISTED);
    std::iota(order.begin(), order.end(), 0);
    for (int last = LISTED - 1; last > 0; --last)
        std::swap(order[last], order[chance.between(0, last)]);
    std::vector<Rival> rivals;
    int diamonds = TOP_DIAMONDS + chance.between(0, TOP_SPREAD);
    for (int number : order) {
        rivals.push_back({number, diamonds});
        diamonds -= chance.between(FEWEST_PER_PLACE, MOST_PER_PLACE);
    }
    return rivals;
}

int todayPlace(const Call& call) {
    const int diamonds = diamondsOf(call.world, call.account);
    for (int place = 1; place <= LISTED; ++place) {
        if (diamonds >= rivalDiamonds(place))
            return place;
    }
    return rulesOf(call.world).outsidePlace;
}

bool isOwed(const Call& call) {
    const DiamondBook& book = call.account.state.get<DiamondBook>();
    return book.yesterdayPlace >= 1 && book.yesterdayPlace <= PODIUM &&
           book.claimedOn != call.world.calendar.today();
}

Value show(const Call& call) {
    const DiamondRules& rules = rulesOf(call.world);
    return result(0)
        .set("desc", listOf(rules.rewards))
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
    call.account.state.get<DiamondBook>().spent += threshold;
    call.world.changeMoney(call.account, rules.prizes[tier - 1]);
    return result(diamondsOf(call.world, call.account));
}

Value ranking(const Call& call) {
    const bool isToday = call.form.integer("type") == TODAY;
    const DiamondBook& book = call.account.state.get<DiamondBook>();
    const int diamonds = diamondsOf(call.world, call.account);
    const int place = isToday                    ? todayPlace(call)
                      : book.yesterdayPlace >= 1 ? book.yesterdayPlace
                                                 : rulesOf(call.world).outsidePlace;
    Value reply = result(rulesOf(call.world).emptyRankings ? NO_RANKING : RANKED)
                      .set("rank", place)
                      .set("see", isOwed(call) ? 0 : 1)
                      .set("diamond", diamonds);
    Value rows = Value::array();
    if (!rulesOf(call.world).emptyRankings) {
        const std::vector<Rival> rivals = isToday ? todaysRivals() : yesterdaysRivals(call.world);
        for (int row = 1; row <= LISTED; ++row) {
            const bool isPlayer = row == place;
            const Rival& rival = rivals[row - 1];
            rows.append(Value::object({
                {"nick", isPlayer ? call.account.nick : RIVALS[rival.number % RIVALS.size()]},
                {"num", isPlayer && isToday ? diamonds : rival.diamonds},
                {"s_picture", isPlayer ? call.account.picture : QString::number(1 + rival.number % 20)},
                {"uid", isPlayer ? call.account.uid : 9'001 + rival.number},
            }));
        }
    }
    return reply.set("data", rows);
}

Value claim(const Call& call) {
    DiamondBook& book = call.account.state.get<DiamondBook>();
    if (!isOwed(call) || call.form.integer("id") != book.yesterdayPlace)
        return result(REFUSED);
    book.claimedOn = call.world.calendar.today();
    const Chips prize = PODIUM_PRIZE[book.yesterdayPlace - 1];
    call.world.changeMoney(call.account, prize);
    return result(GRANTED).set("desc", chipsText(prize));
}

Value checkRank(const Call& call) {
    return result(isOwed(call) ? call.account.state.get<DiamondBook>().yesterdayPlace : 0);
}

/// Running the diamond activity turns its skin on, unless a test has chosen one.
int skinOf(const World& world, const DiamondRules& rules) {
    const bool runs =
        std::ranges::find(world.settings.activities, DIAMOND_ACTIVITY) != world.settings.activities.end();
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
    const DiamondRules& rules = rulesOf(world);
    const auto& hands = account.state.get<PlayedHands>().bySmallBlind;
    int earned = 0;
    for (std::size_t position = 0; position < rules.blinds.size() && position < rules.rates.size();
         ++position) {
        if (const auto played = hands.find(rules.blinds[position]); played != hands.end())
            earned += played->second * rules.rates[position];
    }
    return earned - account.state.get<DiamondBook>().spent;
}

void keep(Keeper& keeper, DiamondBook& book) {
    keeper("spent", book.spent)("yesterdayPlace", book.yesterdayPlace)("claimedOn", book.claimedOn);
}

void addDiamonds(Site& site) {
    site.operation("diamond/show", show);
    site.operation("diamond/reward", exchange);
    site.operation("diamond/check", [](const Call& call) { return result(openTier(call)); });
    site.operation("diamond/rank", ranking);
    site.operation("diamond/rankReward", claim);
    site.operation("diamond/checkRank", checkRank);
    site.loginFields(addSwitch);
}

} // namespace cardora::devserver
