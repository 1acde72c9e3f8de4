/*
 * Tells the player which public tables a field has, grouped by stake, and at which of them friends
 * are sitting. Both answers start from tablesOf, which reads the field from the request and
 * narrows the tables by a test on their rules: the small blind for the groups, the smallest buy-in
 * for the tracing. The records are built in layers, a plain table first, with its players or one
 * friend added to it.
 */
#include "devserver/http/Site.h"
#include "devserver/room/Table.h"
#include "devserver/world/Levels.h"

#include <algorithm>

namespace cardora::devserver {

namespace {

constexpr int MOST_TRACED_FRIENDS = 3;
constexpr int FEMALE = 1;

/// The public tables of the field that was asked for.
std::vector<Table*> tablesOf(const Call& call, const std::function<bool(const TableRules&)>& matches) {
    // The pointers are borrowed from the world's tables and serve only while the request is
    // answered.
    std::vector<Table*> tables;
    for (const auto& table : call.world.tables()) {
        const TableRules& rules = table->rules;
        if (!table->isMatch() && rules.owner == 0 &&
            static_cast<int>(rules.field) == call.form.integer("field") && matches(rules)) {
            tables.push_back(table.get());
        }
    }
    return tables;
}

bool isFriend(const Call& call, const Seat& seat) {
    return call.account.friends.contains(seat.account->uid);
}

bool hasFriend(const Call& call, Table& table) {
    return std::ranges::any_of(table.seats(), [&](const Seat* seat) { return isFriend(call, *seat); });
}

Value describe(const Table& table) {
    return Value::object({{"tid", table.id()},
                          {"ip", QString(HOST)},
                          {"port", ROOM_PORT},
                          {"pc", table.playerCount()},
                          {"all", table.rules.seats},
                          {"flag", table.rules.flag}});
}

// Adds to whatever record it is given: an empty one becomes a player alone, a table's becomes
// table and player in one. A table's record must therefore not use the keys set here.
Value withPlayer(Value record, const Settings& settings, const Account& player) {
    record.set("uid", player.uid).set("img", settings.pictureAddress(player.picture));
    return record.set("nick", player.nick);
}

Value describeWithPlayers(const Call& call, Table& table) {
    Value players = Value::array();
    for (const Seat* seat : table.seats()) {
        players.append(withPlayer({}, call.world.settings, *seat->account)
                           .set("friendsFlag", isFriend(call, *seat) ? 1 : 0));
    }
    return describe(table).set("players", players);
}

Value describeGroup(const Call& call, Stake stake, const std::vector<Table*>& tables) {
    // Works the buy-ins out from the stake itself rather than from a table, so a group without
    // tables still shows its limits.
    const TableRules rules{.smallBlind = stake.smallBlind};
    Value group = Value::object({{"minb", rules.minBuyIn()},
                                 {"maxb", rules.maxBuyIn()},
                                 {"sb", rules.smallBlind},
                                 {"bb", 2 * rules.smallBlind}});
    // Outside the senior field a group tells only whether a friend sits at one of its tables; in
    // the senior field it lists each table with its players.
    if (stake.field != Field::Senior) {
        const bool hasFriends =
            std::ranges::any_of(tables, [&](Table* table) { return hasFriend(call, *table); });
        return group.set("friendsFlag", hasFriends ? 1 : 0);
    }

    Value list = Value::array();
    for (Table* table : tables) {
        list.append(describeWithPlayers(call, *table));
    }
    return group.set("tables", list);
}

Value tableInfo(const Call& call) {
    const int field = call.form.integer("field");
    Value groups = Value::array();
    int online = 0;
    for (const Stake stake : STAKES) {
        if (static_cast<int>(stake.field) != field) {
            continue;
        }
        const auto tables =
            tablesOf(call, [&](const TableRules& rules) { return rules.smallBlind == stake.smallBlind; });
        // The number is taken before the group is appended, so the groups count 1, 2, 3 within the
        // field. A stake that has no tables keeps its group and its number.
        groups.append(describeGroup(call, stake, tables).set("setId", groups.size() + 1));
        for (const Table* table : tables) {
            online += table->playerCount();
        }
    }
    return Value::object({{"field", field}, {"allonline", online}, {"tablelist", groups}});
}

Value describeFriend(const Table& table, const Account& account) {
    return withPlayer(describe(table), table.world().settings, account)
        .set("lv", levelOf(account.experience))
        .set("sex", account.isMale ? 0 : FEMALE)
        .set("field", static_cast<int>(table.rules.field));
}

Value traceFriends(const Call& call) {
    // The request names the group by the smallest buy-in, the value that tableInfo gives as
    // "minb", and not by the blind.
    const auto isOfGroup = [&](const TableRules& rules) {
        return rules.minBuyIn() == call.form.number("minbuyin");
    };
    Value friends = Value::array();
    for (Table* table : tablesOf(call, isOfGroup)) {
        for (const Seat* seat : table->seats()) {
            // The limit holds for the whole answer, not for each table: the first three found, in
            // the order of tables and seats, are kept. Later ones are passed over.
            if (isFriend(call, *seat) && friends.size() < MOST_TRACED_FRIENDS) {
                friends.append(describeFriend(*table, *seat->account));
            }
        }
    }
    return friends;
}

} // namespace

void addHall(Site& site) {
    site.operation("table/tableInfo", tableInfo);
    site.operation("table/traceFriendsInfo", traceFriends);
}

} // namespace cardora::devserver
