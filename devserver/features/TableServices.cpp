/*
 * Serves what a player does around a table: looking at another player's card, reporting records,
 * befriending, inviting, kicking from a private table and checking its password. Each request is
 * answered on its own from the world's accounts and tables, and changes are made directly on the
 * account or the table.
 */
#include "devserver/http/Site.h"
#include "devserver/room/Table.h"
#include "devserver/world/Levels.h"

#include <algorithm>

namespace cardora::devserver {

namespace {

constexpr int KICKED = 1;
constexpr int CANNOT_KICK = -3;
constexpr int WRONG_PASSWORD = -1;
constexpr int NO_SUCH_TABLE = -2;

/// Where a player sits, or for how long they have been away.
Value describeWhereabouts(Value player, const Table* table, const Account& shown) {
    // Someone without a table gets the days offline, and that field is left out when there are
    // none.
    if (!table) {
        return shown.daysOffline > 0 ? player.set("od", shown.daysOffline) : player;
    }
    return player.set("tid", table->id())
        .set("ip", QString(HOST))
        .set("port", table->serverPort())
        .set("tab", table->rules.roomType)
        .set("fld", QString::number(static_cast<int>(table->rules.field)))
        .set("sb", table->rules.smallBlind);
}

Value describePlayer(const Call& call) {
    World& world = call.world;
    const Account* shown = world.account(call.form.integer("puid"));
    if (!shown) {
        return "";
    }
    const Chips balance = world.balance(*shown);
    // The rank is one more than the number of strictly richer accounts, so equals share it:
    // balances of 500, 300 and 300 rank 1, 2 and 2.
    const auto isRicher = [&](const auto& entry) { return world.balance(entry.second) > balance; };
    Value player = Value::object({
        {"uid", shown->uid},
        {"nick", shown->nick},
        {"sex", shown->isMale ? "m" : "f"},
        {"img", world.settings.pictureAddress(shown->picture)},
        {"level", levelOf(shown->experience)},
        {"money", balance},
        {"score", shown->points()},
        {"vip", shown->vip},
        {"win", shown->wins},
        {"lose", shown->losses},
        {"fri", call.account.friends.contains(shown->uid) ? 1 : 0},
        {"rankMoney", std::ranges::count_if(world.accounts(), isRicher) + 1},
    });
    return describeWhereabouts(player, world.table(shown->tableId), *shown);
}

Value keepRecords(const Call& call) {
    Account& account = call.account;
    if (call.form.has("bestpoker")) {
        account.bestHand = call.form.text("bestpoker");
    }
    // The two amounts can only rise, so a late or repeated report does no harm to them; the best
    // hand above is replaced by whatever the client sends.
    account.biggestWin = std::max<Chips>(account.biggestWin, call.form.number("maxaward"));
    account.mostMoney = std::max<Chips>(account.mostMoney, call.form.number("maxmoney"));
    return result(0);
}

Value addFriend(const Call& call) {
    // An unknown id and the player's own both give 0. Adding a friend a second time gives 1 again
    // and changes nothing.
    Account* other = call.world.account(call.form.integer("fuid"));
    if (!other || other == &call.account) {
        return 0;
    }
    // The card's request adds the other to the player's own friends at once, as the client counts on; the
    // other's list is the other's to change, so nobody is made a friend of someone without asking.
    call.account.friends.insert(other->uid);
    return 1;
}

Value inviteOfflineFriend(const Call& call) {
    return result(call.account.friends.contains(call.form.integer("fuid")) ? 0 : -1);
}

Value kick(const Call& call) {
    // The table is the last one the caller was at, and the caller must own it. The target must be
    // someone else who has a seat there; the null check has to come first.
    Table* table = call.world.table(call.account.lastTableId);
    const Uid target = call.form.integer("puid");
    if (!table || table->rules.owner != call.account.uid || target == call.account.uid ||
        !table->seatOf(target)) {
        return result(CANNOT_KICK);
    }
    table->kick(target);
    return result(KICKED);
}

// Gives 0 for a match, -1 for a wrong password and -2 when no table has that id.
Value checkPassword(const Call& call) {
    const Table* table = call.world.table(call.form.integer("tid"));
    if (!table) {
        return Value::object({{"iret", NO_SUCH_TABLE}});
    }
    return Value::object(
        {{"iret", table->rules.password == call.form.text("password") ? 0 : WRONG_PASSWORD}});
}

} // namespace

void addTableServices(Site& site) {
    site.operation("user/othermain", describePlayer);
    site.operation("user/setMostStat", keepRecords);
    site.operation("friend/setPoker", addFriend);
    site.operation("invite/friend", inviteOfflineFriend);
    site.operation("mobilePrivateRoom/kick", kick);
    site.operation("mobilePrivateRoom/CheckPWD", checkPassword);
}

} // namespace cardora::devserver
