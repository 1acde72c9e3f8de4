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

/// Where each account stood when the rankings were last asked for, by measure, and which way its place last
/// moved, so that every asker sees the same arrow on a row until its standing moves again.
struct LastPlaces {
    static constexpr std::string_view KEPT_AS = "rankingPlaces";

    std::map<QString, std::map<Uid, int>> places;
    std::map<QString, std::map<Uid, int>> trends;
};

void keep(Keeper& keeper, LastPlaces& last) {
    keeper("places", last.places)("trends", last.trends);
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

/// An account's score by one measure and its place: one more than the accounts of a greater score, shared by
/// those level with each other.
struct Standing {
    qint64 score = 0;
    const Account* account = nullptr;
    int place = 0;
};

/// Every account by one measure, greatest first and the older account first among equals: one order for
/// every asker, in which a place moves only when the scores do.
std::vector<Standing> standingsOf(World& world, const Measure& measure) {
    std::vector<Standing> standings;
    for (const auto& [uid, account] : world.accounts())
        standings.push_back({measure.of(world, account), &account});
    std::ranges::sort(standings, [](const Standing& a, const Standing& b) {
        return a.score != b.score ? a.score > b.score : a.account->uid < b.account->uid;
    });
    for (std::size_t index = 0; index < standings.size(); ++index) {
        const bool isLevel = index > 0 && standings[index - 1].score == standings[index].score;
        standings[index].place = isLevel ? standings[index - 1].place : int(index) + 1;
    }
    return standings;
}

/// Which way the account's place last moved, which stays until it moves again.
int trendOf(LastPlaces& last, const char* part, const Standing& standing) {
    int& trend = last.trends[part][standing.account->uid];
    const auto [before, isNew] = last.places[part].try_emplace(standing.account->uid, standing.place);
    if (!isNew && before->second != standing.place)
        trend = before->second > standing.place ? RISEN : FALLEN;
    before->second = standing.place;
    return trend;
}

/// The world's ranking by one measure, with the player's place and the place just above it, which is a
/// greater score. The rows are numbered one after another, so a player level with others above it stands
/// at the first of their places.
Value ranking(World& world, const Account& player, const Measure& measure) {
    const std::vector<Standing> standings = standingsOf(world, measure);
    LastPlaces& last = world.state.get<LastPlaces>();
    Value rows = Value::array();
    const Standing* own = nullptr;
    for (const Standing& standing : standings) {
        const int trend = trendOf(last, measure.part, standing);
        if (std::size_t(rows.size()) < RANKING_LENGTH)
            rows.append(rankingRow(world, *standing.account, standing.score, trend));
        if (standing.account == &player)
            own = &standing;
    }
    // The row just above the first of the player's equals, or the player's own at the top.
    const int abovePlace = std::max(own->place - 1, 1);
    return Value::object({{"list", rows},
                          {"rank", own->place},
                          {"data", own->score},
                          {"c_r", abovePlace},
                          {"c_d", standings[abovePlace - 1].score}});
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
