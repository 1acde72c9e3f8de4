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
        {"img", world.settings.pictureAddress(account.picture)},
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

/// Every account by one measure, greatest first, the player first among those level with it, so that each
/// place is the row's own and the place above the player's is always a greater score.
Standings standingsOf(World& world, const Account& player, const Measure& measure) {
    Standings standings;
    for (const auto& [uid, account] : world.accounts())
        standings.emplace_back(measure.of(world, account), &account);
    std::ranges::stable_sort(standings, [&player](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second == &player && b.second != &player;
    });
    return standings;
}

/// The world's ranking by one measure, with the player's place and the place just above it.
Value ranking(World& world, const Account& player, const Measure& measure) {
    const Standings standings = standingsOf(world, player, measure);
    std::map<Uid, int>& last = world.state.get<LastPlaces>().places[measure.part];
    Value rows = Value::array();
    int ownPlace = 0;
    for (int index = 0; index < std::ssize(standings); ++index) {
        const auto& [score, account] = standings[index];
        const int place = index + 1;
        if (std::size_t(index) < RANKING_LENGTH) {
            const auto before = last.find(account->uid);
            const int trend = before == last.end() || before->second == place ? 0
                              : before->second > place                        ? RISEN
                                                                              : FALLEN;
            rows.append(rankingRow(world, *account, score, trend));
        }
        last[account->uid] = place;
        if (account == &player)
            ownPlace = place;
    }
    const qint64 own = standings[ownPlace - 1].first;
    const int abovePlace = std::max(ownPlace - 1, 1);
    return Value::object({{"list", rows},
                          {"rank", ownPlace},
                          {"data", own},
                          {"c_r", abovePlace},
                          {"c_d", standings[abovePlace - 1].first}});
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
