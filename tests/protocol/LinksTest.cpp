#include "domain/room/EnterRoomData.h"
#include "domain/room/GameOverData.h"
#include "domain/room/GameStartData.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/OperationRequestData.h"
#include "domain/room/OperationTurnToData.h"
#include "platform/core/Clock.h"
#include "platform/device/Device.h"
#include "tests/devserver/WireClient.h"
#include "tests/protocol/RoomTest.h"
#include "util/ProxyList.h"

namespace cardora {

using namespace CommandEventNames;
using devserver::Link;
namespace RoomRequest = devserver::RoomRequest;

namespace {

class Links : public RoomTest {
protected:
    /// Once the reports that are on their way have arrived.
    QString proxyReports() {
        frames(2);
        return devserver::proxyReports(server);
    }

    void leaveTable() {
        context().dispatchEventWith(LEAVE_GAME_ROOM);
        frames(3);
        model().setData(ModelKeys::USER_LOGINED_ROOM, false);
    }

    double secondsUntil(const std::function<bool()>& condition) {
        // Measures on the test's clock in steps of a frame, hence the tolerances in the callers. A
        // condition that already holds gives 0, and one that fails for 120 s throws in `waitUntil`
        // instead of returning.
        const Duration start = Clock::now();
        waitUntil(condition, 120s);
        return Seconds(Clock::now() - start).count();
    }

    double secondsUntilDialog() {
        return secondsUntil([this] { return !log.dialogs.empty(); });
    }
    int logins(Link link) { return server.journal().count(link, devserver::LINK_LOGIN); }

    static bool snapshotSeatsMeAt(int seatId) {
        const auto& players = model().getData(ModelKeys::ROOM_LOGIN_SUCC_DATA)->playerList;
        return std::ranges::any_of(
            players, [&](const auto& player) { return player->isSelf() && player->seatId == seatId; });
    }
};

} // namespace

TEST_F(Links, CarryAHandFromTheQuickSeatToTheLeave) {
    // The player's ace pairs with the one on the board and beats the queens in seat 2, which fixes
    // both the winner and TYPE_PAIR below.
    server.stage({.opponents = {{.seat = 2}},
                  .deals = {{.player = "As Ks", .seats = {{2, "Qh Qd"}}, .board = "Ah 7c 2d 9s 3h"}}});
    const auto checkOrCall = [](const Ref<OperationTurnToData>& turn) {
        using Request = OperationRequestData;
        // Only the player's own turns are answered: with 50 to call this sends a call of 50, with
        // nothing to call a check of 0.
        if (turn->seatId == 4)
            context().dispatchEventWith(
                PLAY_CARD_OPERATION,
                {turn->callChips > 0 ? Request::OP_TYPE_CALL : Request::OP_TYPE_CHECK, turn->callChips});
    };
    model().watchData(ModelKeys::ROOM_OPERATION_TURN_TO, checkOrCall, false);
    enterTable();
    sitDown(4);
    waitUntil([] { return model().hasData(ModelKeys::ROOM_GAME_OVER_DATA); });

    EXPECT_EQ(model().getData(ModelKeys::ROOM_GAME_START_DATA)->handCard1,
              Cards::of(Cards::SPADE, Cards::ACE));
    const auto& winner = model().getData(ModelKeys::ROOM_GAME_OVER_DATA)->chipsPotsInfo.at(0).winner.at(0);
    EXPECT_EQ(winner.uid, userData()->uid());
    EXPECT_EQ(winner.cardType, GameOverData::TYPE_PAIR);

    leaveTable();
    EXPECT_EQ(log.take("ROOM_SOCKET_CLOSE"), "ROOM_SOCKET_CLOSE");
    advance(30s);
    EXPECT_TRUE(log.dialogs.empty());
    EXPECT_EQ(userData()->money(), server.player().money());
    EXPECT_EQ(server.journal().unknown().join(", "), "");
}

TEST_F(Links, EnterThroughTheNextProxyWhenOneRefuses) {
    enterTable();
    leaveTable();
    server.setListening(8471, false);
    server.journal().clear();
    enterTable();
    EXPECT_EQ(proxyReports(), "8471 -1, 8472 up");

    leaveTable();
    server.setListening(8472, false);
    server.journal().clear();
    playNow();
    EXPECT_NEAR(secondsUntilDialog(), 1.5, 0.2);
    // The walk starts at 8472, the proxy that worked last, and goes twice round both before the
    // dialog opens.
    EXPECT_EQ(proxyReports(), "8472 -1, 8471 -1, 8472 -1, 8471 -1");
}

TEST_F(Links, NeverAskAProxyToRelayToATableWithoutAnAddress) {
    // The rows lack the ip, lack the port, and go one past 65535, the highest port there is.
    const RoomInfo nowhere[] = {
        {.tid = 7, .port = ROOM},
        {.tid = 7, .ip = "127.0.0.1"},
        {.tid = 7, .ip = "127.0.0.1", .port = 65536},
    };
    for (const RoomInfo& table : nowhere) {
        context().dispatchEventWith(PREPARE_LOGIN_ROOM, {.roomInfo = table});
        answer("COMMON.CONNECT_ROOM_FAIL", DialogCallback::CONFIRM);
        answer("COMMON.CONNECT_ROOM_FAIL", DialogCallback::CANCEL);
        EXPECT_EQ(log.take("ROOM_PASSIVE"), "ROOM_PASSIVE_LEAVE_ROOM 0") << table.port;
    }
    // Longer than the ten seconds or so after which an entry gives up, so a timer left running
    // would have shown its dialog by now.
    advance(11s);
    EXPECT_TRUE(log.dialogs.empty());
    EXPECT_EQ(logins(Link::Room), 0);
    EXPECT_EQ(server.journal().violations().join(", "), "");
}

TEST_F(Links, PlayOnWithoutTheLinksWhoseServersAreUnnamed) {
    userData()->set("TIGER_PORT", 0);
    userData()->set("BROADCAST_PORT", 0);
    // The broadcast link is up since the fixture's login. Suspending closes it, so that the
    // activation has to open it anew and meets the port 0.
    device().deactivated.emit();
    device().suspended.emit();
    device().activated.emit();
    enterTable();
    context().dispatchEventWith(USER_CALCULATE_POKER, {270, 1037});
    advance(45s);
    EXPECT_TRUE(server.isConnected(Link::Room));
    EXPECT_FALSE(server.isConnected(Link::Slot) || server.isConnected(Link::Broadcast));
    EXPECT_EQ(server.journal().violations().join(", "), "");
}

TEST_F(Links, PassOverAProxyEntryWithoutAnAddress) {
    proxyList().setProxy({});
    server.journal().clear();
    enterTable();
    EXPECT_EQ(proxyReports(), "8472 up") << "the entry is not reported";
}

TEST_F(Links, GiveUpTenSecondsAfterTheStartWhenAllProxiesAreSilent) {
    enterTable();
    leaveTable();
    network.setConnectionsHang(true);
    server.journal().clear();
    playNow();
    EXPECT_NEAR(secondsUntilDialog(), 10.55, 0.1);
    // The two codes differ: 8471 is given up like a refusal, while 8472 is the attempt under way
    // when the total time runs out.
    EXPECT_EQ(proxyReports(), "8471 -1, 8472 -2");

    network.setConnectionsHang(false);
    answer("COMMON.CONNECT_ROOM_FAIL", DialogCallback::CONFIRM);
    waitForSnapshot();
    // The journal was cleared before `playNow`, so a count of one shows that the retry went to the
    // table already found and asked for no other seat.
    EXPECT_EQ(requests("table/quickIn"), 1);
}

TEST_F(Links, AskThePlayerWhenEchoesStopAndRestoreTheSeatOnRetry) {
    server.stage({.opponents = {}});
    // The rule lapses after two heartbeats, so the third is answered and the misses count from
    // zero again; the three below are then needed in full.
    server.on(Link::Room, RoomRequest::HEARTBEAT).silence().times(2);
    enterTable();
    sitDown(4);
    advance(16s);
    EXPECT_TRUE(log.dialogs.empty()) << "two misses, and then an echo";

    server.on(Link::Room, RoomRequest::HEARTBEAT).silence().times(3);
    EXPECT_NEAR(secondsUntilDialog(), 17, 0.3);
    EXPECT_FALSE(server.isConnected(Link::Room));

    // A peer that accepts and then says nothing must not leave the table entering for ever.
    server.on(Link::Room, RoomRequest::LOGIN).silence().once();
    answer("ROOM.ROOM_LOSE_NETWORK_DESC", DialogCallback::CONFIRM);
    // Confirming leaves with 1 where cancelling gives 0. The fixture answers the event by clearing
    // the login flag, so `waitForSnapshot` below waits for a new snapshot.
    EXPECT_EQ(log.take("ROOM_PASSIVE"), "ROOM_PASSIVE_LEAVE_ROOM 1");
    EXPECT_NEAR(secondsUntilDialog(), 10, 0.1);
    answer("COMMON.CONNECT_ROOM_FAIL", DialogCallback::CONFIRM);
    waitForSnapshot();
    EXPECT_TRUE(snapshotSeatsMeAt(4));

    server.drop(Link::Room);
    answer("ROOM.ROOM_LOSE_NETWORK_DESC", DialogCallback::CONFIRM);
    waitForSnapshot();
    EXPECT_TRUE(snapshotSeatsMeAt(4));
}

TEST_F(Links, RenewTheKeyAfterARefusalThatLeavesTheSocketOpen) {
    const QString oldKey = userField("mtkey").toString();
    server.on(Link::Room, RoomRequest::LOGIN).reply(devserver::Packet(0x2002).i16(0x9001)).once();
    enterTable();
    EXPECT_EQ(logins(Link::Room), 2);
    EXPECT_NE(userField("mtkey").toString(), oldKey);
    EXPECT_EQ(userField("mtkey").toString(), server.player().keys.mtkey);
    EXPECT_EQ(server.journal().last("tj/proxy").text("mtkey"), server.player().keys.mtkey);
}

TEST_F(Links, ReturnToTheSameTableAfterASuspension) {
    server.stage({.opponents = {}});
    enterTable();
    sitDown(4);
    // Puts another table on offer, so finding the player in seat 4 later shows a return to the old
    // table and not a new quick seat.
    server.stage();
    device().deactivated.emit();
    device().suspended.emit();
    frames(2);
    EXPECT_FALSE(server.isConnected(Link::Room) || server.isConnected(Link::Broadcast));
    EXPECT_TRUE(server.isConnected(Link::Slot));

    server.on("token/active").reply(R"({"ret":1,"name":"An","tid":7,"ip":"h","port":9})");
    device().activated.emit();
    waitForSnapshot();
    EXPECT_TRUE(snapshotSeatsMeAt(4));
    EXPECT_TRUE(server.isConnected(Link::Broadcast));
    EXPECT_EQ(log.take("SHOW_FRIENDS"), "SHOW_FRIENDS_INVITE An 7 h 9");

    device().deactivated.emit();
    device().activated.emit();
    advance(1s);
    EXPECT_EQ(logins(Link::Room), 2);
    EXPECT_EQ(requests("tj/loginNineOne"), 1);
}

TEST_F(Links, EndWithTheLogin) {
    enterTable();
    context().dispatchEventWith(SUPER_LOTTO_AUTO_BUY);
    context().dispatchEventWith(PREPARE_LOGIN_ROOM, {.roomInfo = RoomInfo{1, "127.0.0.1", ROOM}});
    server.on(Link::Slot, devserver::SlotCommand::CALCULATE).silence();
    // Three unanswered calculations are what makes the slot link restart, so the logout has to
    // stop that as well.
    for (int i = 0; i < 3; ++i)
        context().dispatchEventWith(USER_CALCULATE_POKER, {270, 1037});
    logOut();
    advance(45s);
    for (const Link link : {Link::Room, Link::Slot, Link::Broadcast})
        EXPECT_FALSE(server.isConnected(link));
    EXPECT_EQ(requests("tj/proxy"), 3);
    EXPECT_TRUE(log.dialogs.empty());
    EXPECT_FALSE(model().getData(ModelKeys::LOTTO_IS_AUTO_BUY));

    logIn();
    enterTable();
    // One login from before the logout and one after it: the entry dispatched just before the
    // logout never got as far as its login.
    for (const Link link : {Link::Room, Link::Slot, Link::Broadcast})
        EXPECT_EQ(logins(link), 2);
}

TEST_F(Links, TheBroadcastLinkReopensItselfUntilTheAccountLogsInElsewhere) {
    advance(70s);
    EXPECT_EQ(logins(Link::Broadcast), 1);
    server.on(Link::Broadcast, devserver::BroadcastCommand::HEARTBEAT).silence().times(3);
    EXPECT_NEAR(secondsUntil([&] { return logins(Link::Broadcast) == 2; }), 53.2, 0.3);
    server.drop(Link::Broadcast);
    EXPECT_NEAR(secondsUntil([&] { return logins(Link::Broadcast) == 3; }), 17, 0.3);

    ASSERT_TRUE(server.world().chargeMoney(server.player(), 7, devserver::World::Tell::Client));
    frames(2);
    EXPECT_EQ(userData()->money(), server.player().money());

    (void)log.take();
    EXPECT_EQ(receive(LABA, "9001"), "ROOM_DOUBLE_LOGIN_ERROR");
    server.drop(Link::Broadcast);
    // Well past the 17 s in which a dropped link came back above, so the link has stopped trying
    // until the next activation.
    advance(70s);
    EXPECT_EQ(logins(Link::Broadcast), 3);
    device().activated.emit();
    frames(3);
    EXPECT_EQ(logins(Link::Broadcast), 4);
    // The link's login brings the balance as it stands.
    (void)log.take();

    // The next login's link walks on past a proxy that refuses, however the last one ended.
    EXPECT_EQ(receive(LABA, "9001"), "ROOM_DOUBLE_LOGIN_ERROR");
    logOut();
    // Both proxies refuse while `logIn` runs; afterwards only 8472 opens, so the link has to get
    // past 8471 to log in.
    server.setListening(8471, false);
    server.setListening(8472, false);
    logIn();
    server.setListening(8472, true);
    advance(2s);
    EXPECT_EQ(logins(Link::Broadcast), 5);
}

TEST_F(Links, TheSlotLinkPublishesTheLastOddsAndRestartsAfterThreeMisses) {
    enterTable();
    context().dispatchEventWith(USER_CALCULATE_POKER, {270, 1037});
    advance(200ms);
    // Eight 32-bit numbers in hundredths, shown to one decimal: 7 is 0.07 and becomes 0.1, 0x4D2
    // is 1234 and becomes 12.3, 0x270F is 9999 and rounds up to 100.0.
    EXPECT_EQ(receive(SLOT, "2001 00000000 00000001 00000007 00000064 000004D2 00001388 0000270F 00002710"),
              "");
    // Odds are held back for about a second after they arrive: still nothing at 950 ms, published
    // by 1050 ms.
    advance(950ms);
    EXPECT_EQ(log.take(), "");
    advance(100ms);
    EXPECT_EQ(log.take(), "ROOM_CALCULATOR_DATA [0.0, 0.0, 0.1, 1.0, 12.3, 50.0, 100.0, 100.0]");

    advance(3s);
    server.drop(Link::Slot);
    // The dropped slot link stays down until three requests have gone unanswered; the restart then
    // moves on to the next proxy, 8472.
    for (int miss = 1; miss <= 3; ++miss) {
        EXPECT_FALSE(server.isConnected(Link::Slot));
        context().dispatchEventWith(USER_CALCULATE_POKER, {270, 1037});
        advance(4s);
    }
    EXPECT_EQ(logins(Link::Slot), 2);
    EXPECT_EQ(server.journal().last("tj/proxy").integer("port"), 8472);
}

} // namespace cardora
