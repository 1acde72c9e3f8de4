/*
 * Answers the client's requests about friends: listing them with their status, giving chips,
 * calling absent ones back, ending a friendship and rewarding invitations. The limits live in each
 * account's Friendships, where the gives are cleared daily and the call-backs stay. Given chips
 * move between two accounts, while the rewards come from the house. A call-back is spread over
 * time: callBack only schedules it, and comeBack later marks the friend as online and pays the
 * caller.
 */
#include "devserver/base/Keeper.h"
#include "devserver/http/Site.h"
#include "devserver/room/Table.h"
#include "devserver/world/Deeds.h"
#include "devserver/world/Levels.h"

#include <QStringList>

namespace cardora::devserver {

namespace {

constexpr int AT_PLAY = 1;
constexpr int ONLINE = 2;
constexpr int OFFLINE = 3;

constexpr int GIVES_PER_FRIEND = 3;
constexpr Chips GIFT_OF_CHIPS = 20'000;
/// A player keeps at least this much after a give.
constexpr Chips POVERTY_LINE = 100'000;
constexpr int TOO_POOR = 0;
constexpr int NO_GIVES_LEFT = 1;
constexpr int GIVEN = 2;

constexpr Chips CALLBACK_REWARD = 50'000;
/// How long an absent friend takes to come back after a call.
constexpr Duration RETURN_AFTER = std::chrono::minutes(2);
constexpr Chips INVITE_REWARD = 10'000;
/// Friends of the social network who play already, and are left out of its invitation.
constexpr char PLAYING_SOCIAL_FRIENDS[] = "fb-2001,fb-2002";
/// Call-backs go to an address of their own, which answers as the main CGI does.
constexpr char CALLBACK_SCRIPT[] = "callback.php";

/// What one account has done with its friends.
struct Friendships {
    static constexpr std::string_view KEPT_AS = "friendships";

    // Gives to each friend since the last daily renewal, from 0 to GIVES_PER_FRIEND.
    std::map<Uid, int> givesUsed;
    std::set<Uid> calledBack;
};

Friendships& friendshipsOf(Account& account) {
    return account.state.get<Friendships>();
}

int statusOf(const Account& person) {
    // A seat at a table is tested first and outweighs the days offline.
    if (person.tableId != 0)
        return AT_PLAY;
    return person.daysOffline == 0 ? ONLINE : OFFLINE;
}

/// Every other account plays on a phone.
bool isMobile(const Account& person) {
    return person.uid % 2 == 0;
}

Value describeTable(Value row, const Table& table) {
    return row.set("tn", QString("Bàn %1").arg(table.id()))
        .set("tid", table.id())
        .set("ip", QString(HOST))
        .set("port", table.serverPort())
        .set("tab", table.rules.roomType)
        .set("fld", static_cast<int>(table.rules.field))
        .set("flag", table.rules.flag)
        .set("sb", table.rules.smallBlind);
}

Value describeFriend(World& world, Account& player, const Account& person) {
    const int status = statusOf(person);
    // The field send is what is left of today's gives, 3 - 1 = 2 after one. Reading givesUsed with
    // [] adds a zero entry for a friend who has none, so the player cannot be const here.
    Value row = Value::object({{"uid", person.uid},
                               {"nick", person.nick},
                               {"siteid", QString::number(person.uid)},
                               {"money", world.balance(person)},
                               {"exp", person.experience},
                               {"ach", person.points()},
                               {"type", status},
                               {"vip", person.vip},
                               {"fri", person.isBot ? 1 : 2},
                               {"level", levelOf(person.experience)},
                               {"title", titleOf(person.experience)},
                               {"win", person.wins},
                               {"lose", person.losses},
                               {"ht", person.hometown},
                               {"sex", person.gender()},
                               {"img", world.settings.pictureAddress(person.picture)},
                               {"mobile", isMobile(person) ? 1 : 0},
                               {"sdchip", GIFT_OF_CHIPS},
                               {"send", GIVES_PER_FRIEND - friendshipsOf(player).givesUsed[person.uid]}});
    if (status == OFFLINE)
        row.set("od", person.daysOffline);
    // If no table is found for the id, the row still says that the friend is at play but carries
    // no table fields.
    if (const Table* table = world.table(person.tableId); status == AT_PLAY && table)
        row = describeTable(row, *table);
    return row;
}

Value listFriends(const Call& call) {
    Value rows = Value::array();
    for (const Uid uid : call.account.friends) {
        if (const Account* person = call.world.account(uid))
            rows.append(describeFriend(call.world, call.account, *person));
    }
    return rows;
}

Value giveChips(const Call& call) {
    Account* person = call.world.account(call.form.integer("touid"));
    // An unknown id and a stranger get the same answer as a friend whose gives are used up.
    if (!person || !call.account.friends.contains(person->uid))
        return result(NO_GIVES_LEFT);
    // The reference points into a std::map, whose entries stay in place when others are added.
    int& used = friendshipsOf(call.account).givesUsed[person->uid];
    if (used >= GIVES_PER_FRIEND)
        return result(NO_GIVES_LEFT);
    // The giver needs 20,000 for the gift and 100,000 to keep: 119,999 is refused, and 120,000
    // leaves exactly 100,000.
    if (call.account.money() < GIFT_OF_CHIPS + POVERTY_LINE)
        return result(TOO_POOR);
    if (!call.world.passMoney(call.account, *person, GIFT_OF_CHIPS))
        return result(TOO_POOR);
    // Counted only after the money has moved, so a failed transfer costs no give.
    ++used;
    return result(GIVEN);
}

/// The called friend comes back online, and the caller is paid for bringing them.
void comeBack(World& world, Uid caller, Uid uid) {
    // Both accounts are looked up again by uid, since time has passed since the call was made.
    Account* person = world.account(uid);
    Account* player = world.account(caller);
    // Another player's call may have brought the friend back first; daysOffline is then 0 and this
    // caller gets no reward.
    if (!person || !player || person->daysOffline == 0)
        return;
    person->daysOffline = 0;
    world.changeMoney(*player, CALLBACK_REWARD, World::Party::House, World::Tell::Client);
}

/// The first call to an absent friend brings them back a while later, with the reward; later calls only
/// repeat it.
Value callBack(const Call& call) {
    const Uid uid = call.form.integer("fbid");
    Account* person = call.world.account(uid);
    if (!person || !call.account.friends.contains(uid) || person->daysOffline == 0)
        return result(-1);
    // The second member is true only when the uid was not in the set yet. The daily renewal leaves
    // this set alone, so a friend earns the same caller the reward at most once.
    const bool isFirst = friendshipsOf(call.account).calledBack.insert(uid).second;
    if (isFirst) {
        World& world = call.world;
        const Uid caller = call.account.uid;
        // The task runs two minutes later, after this request has ended, so it captures the world
        // and two uids and nothing that belongs to the call.
        world.scheduler.after(RETURN_AFTER, [&world, caller, uid] { comeBack(world, caller, uid); });
    }
    return result(0).set("count", isFirst ? 1 : 0);
}

Value deleteFriend(const Call& call) {
    Account* person = call.world.account(call.form.integer("fuid"));
    if (!person || !call.account.friends.erase(person->uid))
        return QString("0");
    // Friendship is stored on both sides, so the other account has to lose its entry too.
    person->friends.erase(call.account.uid);
    return QString("1");
}

Value excludedIds(const Call&) {
    return result(0).set("fbid", QString(PLAYING_SOCIAL_FRIENDS));
}

Value rewardInvitation(const Call& call) {
    // Empty parts are dropped, so "a,,b" counts as 2 and an empty field as 0, with a reward of 0.
    // Three ids pay 3 * 10,000 = 30,000.
    const int invited = int(call.form.text("fbid").split(',', Qt::SkipEmptyParts).size());
    call.account.state.get<Deeds>().invitations += invited;
    const Chips reward = INVITE_REWARD * invited;
    call.world.changeMoney(call.account, reward, World::Party::House, World::Tell::Client);
    return result(0).set("money", reward);
}

void keep(Keeper& keeper, Friendships& done) {
    keeper("givesUsed", done.givesUsed)("calledBack", done.calledBack);
}

} // namespace

void addFriends(Site& site) {
    site.world().renewEachDay<Friendships>([](Friendships& done, Account&) { done.givesUsed.clear(); });
    site.operation("friend/list", listFriends);
    // The rankings read the same rows, with the keys of their own records among them.
    site.operation("friend/getOnlineFriends", listFriends);
    site.operation("friend/giveChipsNew", giveChips);
    site.operation("friend/callback", callBack);
    site.operation("friend/DelPoker", deleteFriend);
    site.operation("invite/getFBid", excludedIds);
    site.operation("invite/reward", rewardInvitation);

    site.loginField("CALLBACK_REWARD", CALLBACK_REWARD);
    site.loginField("CALLBACK_CGI_ROOT", site.address(CALLBACK_SCRIPT));
    site.loginField("inviteNeedCodeNew", "1");
}

} // namespace cardora::devserver
