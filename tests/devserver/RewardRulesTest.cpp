#include "devserver/base/ChipsText.h"
#include "devserver/features/DollBook.h"
#include "devserver/room/TablePackets.h"
#include "platform/core/Clock.h"
#include "tests/devserver/WireClient.h"

#include <gtest/gtest.h>

namespace cardora::devserver {

namespace {

constexpr int VIP_BONUS = 3;
constexpr int DOUBLE_EXPERIENCE_CARD = 3;
constexpr qint64 HOURS_OF_A_CARD = 4 * 3600;

/// The entry of that kind in the day's login reward, or nothing.
Value rewardEntry(const WireClient& guest, int id) {
    const Value reward = Value::parse(guest.record["loginReward"].toString());
    for (const Value& entry : reward["data"].items()) {
        if (entry["id"] == id)
            return entry;
    }
    return {};
}

} // namespace

// The VIP card's extra is on the day's login chips, by the grade that the account holds, and is paid with
// them.
TEST(StandInRewards, TheDaysLoginRewardPaysTheVipCardsAnnouncedExtra) {
    StandIn server;
    server.world().settings.grantsDailyReward = true;
    struct Grade {
        int vip;
        Chips bonus;
    };
    const std::vector<Grade> grades{{0, 0}, {1, 1'000}, {2, 2'000}, {3, 4'000}, {4, 6'000}};
    const auto deviceOf = [](const Grade& grade) { return QString("vip%1").arg(grade.vip); };
    std::map<int, Uid> uids;
    for (const Grade& grade : grades) {
        const WireClient guest(server, deviceOf(grade));
        guest.account().vip = grade.vip;
        uids[grade.vip] = guest.uid();
    }
    server.advanceDay();
    for (const Grade& grade : grades) {
        SCOPED_TRACE(grade.vip);
        const Chips before = server.world().account(uids[grade.vip])->money();
        const WireClient guest(server, deviceOf(grade));
        const Value entry = rewardEntry(guest, VIP_BONUS);
        EXPECT_EQ(entry.exists(), grade.bonus > 0);
        EXPECT_EQ(entry["chips"].toLong(), grade.bonus);
        EXPECT_EQ(guest.account().money() - before, 20'000 + grade.bonus)
            << "two days in a row, and the extra";
    }
}

// A hand won is worth 4 experience, doubled by a card in use or by the golden hour while its activity runs,
// and never doubled twice; the figure that the table announces is the one added.
TEST(StandInRewards, ADoubleExperienceCardAndTheGoldenHourDoubleAHandsExperience) {
    struct Case {
        const char* name;
        int hour;
        int cards;
        std::vector<int> activities;
        int gain;
    };
    const std::vector<Case> cases{
        {"a plain hour", 10, 0, {1, 2, 3}, 4},
        {"a card in use", 10, 2, {1, 2, 3}, 8},
        {"the golden hour", 12, 0, {1, 2, 3}, 8},
        {"the golden hour of no running activity", 12, 0, {1, 2}, 4},
        {"a card in the golden hour", 13, 1, {1, 2, 3}, 8},
    };
    for (const Case& run : cases) {
        SCOPED_TRACE(run.name);
        Clock::freeze(QDateTime({2025, 3, 14}, {run.hour, 0}));
        StandIn server;
        server.world().settings.activities = run.activities;
        WireClient guest(server, "guest");
        Account& account = guest.account();
        server.hold(account, {.props = {{DOUBLE_EXPERIENCE_CARD, run.cards}}});
        for (int card = 1; card <= run.cards; ++card) {
            const Value use = guest.call("user/useprops", QString("id=%1").arg(DOUBLE_EXPERIENCE_CARD));
            EXPECT_EQ(use["expire"].toLong(), card * HOURS_OF_A_CARD) << "a second card adds its hours";
        }
        const Value props = guest.call("user/getUserProps");
        const bool isCardListed = std::ranges::any_of(props.items(), [&](const Value& prop) {
            return prop["a"] == DOUBLE_EXPERIENCE_CARD && prop["e"].toLong() == run.cards * HOURS_OF_A_CARD;
        });
        EXPECT_EQ(isCardListed, run.cards > 0) << "the card in use is listed with its time, the last one too";

        Table& table = server.stage({.rules = {.seats = 9},
                                     .opponents = {{.seat = 1, .chips = 90 * MILLION}},
                                     .deals = {{"As Ah", {{1, "Kd Qd"}}, "Ac Ad 7c 2s 9h", 0}}});
        Wire& room = guest.sit(table.id(), 0, 2 * MILLION);
        const int before = account.experience;
        room.await(RoomMessage::TO_ACT);
        room.send(Packet(RoomRequest::BET).i8(3).i64(2 * MILLION));
        room.await(RoomMessage::GAME_OVER);
        EXPECT_EQ(account.experience - before, run.gain);
    }
}

// A given doll leaves the giver's collection for the friend's, and an ask brings one: at once from a house
// player, through the mail from a person, who answers it with a doll of their own.
TEST(StandInRewards, ADollPassesBetweenFriendsByAGiftOrAnAsk) {
    StandIn server;
    const WireClient guest(server, "guest");
    const WireClient other(server, "other");
    const WireClient stranger(server, "stranger");
    guest.account().friends.insert(other.uid());
    other.account().friends.insert(guest.uid());
    const Uid house = *std::ranges::find_if(guest.account().friends,
                                            [&](Uid uid) { return server.world().account(uid)->isBot; });
    const auto dolls = [](const WireClient& client) -> auto& {
        return client.account().state.get<DollBook>().counts;
    };
    const auto mails = [](const WireClient& client) { return client.call("msg/get").items(); };
    dolls(guest)[0] = 1;

    struct Request {
        const char* operation;
        QString fields;
        const char* answer;
    };
    for (const Request& request : {
             Request{"doll/send", QString("uid_list=%1&doll_id=0").arg(stranger.uid()), "-3"},
             Request{"doll/send", QString("uid_list=%1,%2&doll_id=0").arg(other.uid()).arg(house), "0"},
             Request{"doll/send", "uid_list=&doll_id=0", "-1"},
             Request{"doll/ask", "uid_list=&doll_id=0", "-5"},
             Request{"doll/ask", QString("uid_list=%1&doll_id=12").arg(house), "-1"},
         }) {
        EXPECT_EQ(guest.call(request.operation, request.fields).toString(), request.answer)
            << request.fields.toStdString();
    }
    EXPECT_EQ(dolls(guest)[0], 1) << "a refused request moves nothing";

    EXPECT_EQ(guest.call("doll/send", QString("uid_list=%1&doll_id=0").arg(other.uid())).toString(), "1");
    EXPECT_EQ(dolls(guest)[0], 0);
    EXPECT_EQ(dolls(other)[0], 1);
    EXPECT_EQ(mails(other).front()["k"], "6") << "the friend hears whose doll it is";

    EXPECT_EQ(guest.call("doll/ask", QString("uid_list=%1&doll_id=5").arg(house)).toString(), "1");
    EXPECT_EQ(dolls(guest)[5], 1) << "a house player answers at once";

    EXPECT_EQ(guest.call("doll/ask", QString("uid_list=%1&doll_id=0").arg(other.uid())).toString(), "1");
    const Value ask = mails(other).front();
    EXPECT_EQ(ask["h"], 0);
    EXPECT_EQ(ask["i"], guest.uid());
    const QString answer = QString("suid=%1&dollid=0").arg(guest.uid());
    EXPECT_EQ(other.call("doll/get", answer).toString(), "1");
    EXPECT_EQ(other.call("doll/get", answer).toString(), "0") << "the friend's only doll is given";
    EXPECT_EQ(dolls(guest)[0], 1);
    EXPECT_EQ(dolls(other)[0], 0);
    EXPECT_EQ(guest.call("doll/getTimes").toString(), "3");
}

// A full group trades for its chips and its bag's props, as the collection announces them.
TEST(StandInRewards, ATradedGroupPaysItsChipsAndItsGiftBag) {
    StandIn server;
    const WireClient guest(server, "guest");
    Account& account = guest.account();
    DollBook& book = account.state.get<DollBook>();
    book.isCollecting = true;
    book.counts.fill(1);
    struct Group {
        int group;
        Chips chips;
        int throwables;
        int experienceCards;
        int loudspeakers;
    };
    const Value rewards = guest.call("doll/id")["id"]["desc"];
    for (const Group& group :
         {Group{1, 200'000, 10, 0, 0}, Group{2, 1'000'000, 30, 0, 0}, Group{3, 5'000'000, 0, 2, 5}}) {
        SCOPED_TRACE(group.group);
        const Chips money = account.money();
        const std::map<int, int> props = account.props();
        const auto gained = [&](int kind) {
            return account.prop(kind) - (props.contains(kind) ? props.at(kind) : 0);
        };
        EXPECT_EQ(guest.call("doll/exchange", QString("group=%1").arg(group.group))["ret"], 1);
        EXPECT_EQ(account.money() - money, group.chips);
        EXPECT_EQ(gained(Prop::THROWABLE), group.throwables);
        EXPECT_EQ(gained(Prop::DOUBLE_EXPERIENCE), group.experienceCards);
        EXPECT_EQ(gained(Prop::SMALL_LOUDSPEAKER), group.loudspeakers);
        EXPECT_TRUE(rewards.at(2 * (group.group - 1)).toString().startsWith(groupedAmount(group.chips)));
    }
}

// A step of the newcomer reward is granted only to an account whose login offered it, and once: not to one
// that the servers offered none, because they offer no newcomer reward or because it was not new when it
// first logged in with them.
TEST(StandInRewards, ANewcomerStepIsGrantedOnlyWhereTheLoginOfferedIt) {
    struct Case {
        const char* name;
        bool offersBeforeTheFirstLogin;
        bool offersAtTheClaim;
        int offered;
    };
    for (const Case& each : {Case{"offered", true, true, 1}, Case{"never offered", false, false, 0},
                             Case{"offered only after its first login", false, true, 0}}) {
        SCOPED_TRACE(each.name);
        StandIn server;
        server.world().settings.offersNewcomerReward = each.offersBeforeTheFirstLogin;
        const WireClient first(server, "newcomer");
        server.world().settings.offersNewcomerReward = each.offersAtTheClaim;
        const WireClient guest(server, "newcomer");
        EXPECT_EQ(guest.record["loginRewardStep"], each.offered);
        const Chips before = guest.account().money();
        EXPECT_EQ(guest.call("registerReward/reward")["ret"], each.offered != 0 ? 2 : 1);
        EXPECT_EQ(guest.call("registerReward/reward")["ret"], 1) << "once";
        EXPECT_EQ(guest.account().money() > before, each.offered != 0);
    }
}

// A gift or a scratch ticket is the account's own holding, which only the world moves, each move in the
// ledger; a gift moves whole, with its sender and its lifetime, never as a bare count.
TEST(StandInRewards, AGiftOrATicketMovesOnlyThroughTheWorldAndItsLedger) {
    StandIn server;
    World& world = server.world();
    Account& account = WireClient(server, "guest").account();
    const auto moves = world.ledger().size();
    EXPECT_TRUE(world.giveGift(account, {.id = 3}, World::Party::House));
    EXPECT_TRUE(world.changeGoods(account, World::Good::Ticket, 2, World::Party::House));
    EXPECT_EQ(account.giftsOf(3), 1);
    EXPECT_EQ(account.scratchTickets(), 2);
    EXPECT_EQ(world.ledger().size(), moves + 2) << "both in the ledger";
    EXPECT_FALSE(world.chargeGoods(account, World::Good::Ticket, 3)) << "no more than it holds";
    EXPECT_THROW(world.changeGoods(account, World::Good::Gift, 1, World::Party::House, 3), std::logic_error);
    world.takeGift(account, account.gifts().begin());
    EXPECT_EQ(account.giftsOf(3), 0);
    EXPECT_EQ(world.unreplayed().join("\n"), "");
}

} // namespace cardora::devserver
