/*
 * Tells the client which table to go to, for a quick seat and when its keys are renewed. Both
 * answers pass through withTable, so the id, host and port have one form. A quick seat takes the
 * world's staged table if there is one, else the best ranked of all tables.
 */
#include "devserver/http/Site.h"
#include "devserver/room/Table.h"

#include <algorithm>

namespace cardora::devserver {

namespace {

/// A quick seat is at a stake where the largest buy-in is at most this share of the player's chips.
constexpr int BUY_INS_IN_HAND = 2;

/// A match's table is reached at the match's own server, through which the next match is entered too.
Value withTable(Value reply, const Table* table) {
    // Without a table the id is 0 and the port is the general room port.
    return reply.set("tid", table ? table->id() : 0)
        .set("ip", QString(HOST))
        .set("port", table ? table->serverPort() : ROOM_PORT);
}

// The last affordable stake in the order of STAKES wins. The first one in the field is taken
// whatever it costs, so a poor player gets a stake too; 0 means that the field has none.
Chips fittingStake(const Call& call) {
    const int field = call.form.integer("field");
    Chips fitting = 0;
    for (const Stake stake : STAKES) {
        const Chips needed = BUY_INS_IN_HAND * TableRules{.smallBlind = stake.smallBlind}.maxBuyIn();
        const bool isInField = field == 0 || field == static_cast<int>(stake.field);
        if (isInField && (fitting == 0 || needed <= call.world.balance(call.account))) {
            fitting = stake.smallBlind;
        }
    }
    return fitting;
}

const Table& quickTable(const Call& call) {
    const Chips smallBlind = call.form.number("sb") > 0 ? call.form.number("sb") : fittingStake(call);
    const int flag = call.form.has("flag") ? call.form.integer("flag") : TableRules::NORMAL;
    // Tuples compare from left to right, so an earlier point outweighs all later ones: a full
    // table at the wanted stake beats a free seat at another.
    const auto appeal = [&](const std::unique_ptr<Table>& table) {
        const TableRules& rules = table->rules;
        return std::tuple(!table->isMatch(), rules.owner == 0, rules.smallBlind == smallBlind,
                          table->hasFreeSeat(), rules.flag == flag, table->id() != call.account.lastTableId,
                          table->isWatched(), table->playerCount());
    };
    // Needs at least one table, as the result is dereferenced at once. Among equals the first is
    // taken.
    return **std::ranges::max_element(call.world.tables(), {}, appeal);
}

Value quickSeat(const Call& call) {
    const Table& table = call.world.stagedTable ? *call.world.stagedTable : quickTable(call);
    return withTable(Value::object(), &table);
}

Value renewKeys(const Call& call) {
    call.world.renewKeys(call.account);
    const Keys& keys = call.account.keys;
    return withTable(Value::object({{"mtkey", keys.mtkey}, {"skey", keys.skey}}),
                     call.world.table(call.account.tableId));
}

} // namespace

void addTableEntry(Site& site) {
    site.operation("table/quickIn", quickSeat);
    site.operation(Site::KEY_RENEWAL, renewKeys);
    site.constant("token/active", result(0));
}

} // namespace cardora::devserver
