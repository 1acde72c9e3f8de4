#include "devserver/base/Keeper.h"
#include "devserver/http/Site.h"
#include "devserver/room/Table.h"
#include "devserver/world/Levels.h"

#include <algorithm>

namespace cardora::devserver {

namespace {

constexpr std::size_t RANKING_LENGTH = 30;
constexpr int RISEN = 1;
constexpr int FALLEN = -1;

/// The world's three rankings, each by one measure.
struct Measure {
    const char* part;
    std::function<qint64(const World&, const Account&)> of;
};

const std::vector<Measure>& measures() {
    static const std::vector<Measure> all{
        {"money", [](const World& world, const Account& account) { return world.balance(account); }},
        {"exp", [](const World&, const Account& account) { return qint64(levelOf(account.experience)); }},
        {"achi", [](const World&, const Account& account) { return qint64(account.points()); }},
    };
    return all;
}

/// Where each account stood when the rankings were last asked for, by measure, so that rows show their move.
struct LastPlaces {
    static constexpr std::string_view KEPT_AS = "rankingPlaces";

    std::map<QString, std::map<Uid, int>> places;
};

void keep(Keeper& keeper, LastPlaces& last) {
    keeper("places", last.places);
}

Value rankingRow(World& world, const Account& account, qint64 score, int trend) {
    Value row = Value::object({
        {"uid", account.uid},
        {"siteid", QString::number(account.uid)},
        {"nick", account.nick},
        {"img", account.picture},
        {"score", score},
        {"money", world.balance(account)},
        {"level", levelOf(account.experience)},
        {"title", titleOf(account.experience)},
        {"ach", account.points()},
        {"win", account.wins},
        {"lose", account.losses},
        {"stat", trend},
    });
    if (const Table* table = world.table(account.tableId))
        row.set("ip", QString(HOST)).set("port", table->serverPort()).set("tid", table->id());
    return row;
}

using Standings = std::vector<std::pair<qint64, const Account*>>;

/// Equal scores share a place: the one after every greater score.
int placeOf(const Standings& standings, qint64 score) {
    return 1 +
           int(std::ranges::count_if(standings, [score](const auto& each) { return each.first > score; }));
}

/// Every account by one measure, greatest first, with the player's place and the one above it.
Value ranking(World& world, const Account& player, const Measure& measure) {
    Standings standings;
    for (const auto& [uid, account] : world.accounts())
        standings.emplace_back(measure.of(world, account), &account);
    std::ranges::stable_sort(standings, [](const auto& a, const auto& b) { return a.first > b.first; });

    std::map<Uid, int>& last = world.state.get<LastPlaces>().places[measure.part];
    Value rows = Value::array();
    for (int index = 0; index < std::ssize(standings); ++index) {
        const auto& [score, account] = standings[index];
        if (std::size_t(index) < RANKING_LENGTH) {
            const auto before = last.find(account->uid);
            const int trend = before == last.end() || before->second == index + 1 ? 0
                              : before->second > index + 1                        ? RISEN
                                                                                  : FALLEN;
            rows.append(rankingRow(world, *account, score, trend));
        }
        last[account->uid] = index + 1;
    }
    const qint64 own = measure.of(world, player);
    const int ownPlace = placeOf(standings, own);
    const qint64 above = ownPlace == 1 ? own : standings[ownPlace - 2].first;
    return Value::object({{"list", rows},
                          {"rank", ownPlace},
                          {"data", own},
                          {"c_r", placeOf(standings, above)},
                          {"c_d", above}});
}

Value rankings(const Call& call) {
    Value reply = Value::object();
    for (const Measure& measure : measures())
        reply.set(measure.part, ranking(call.world, call.account, measure));
    return reply;
}

} // namespace

void addRankings(Site& site) {
    site.operation("rank/main", rankings);
}

} // namespace cardora::devserver
