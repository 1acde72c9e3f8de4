/*
 * Breaks the connections between the app and its servers in different ways, and checks that the
 * player reaches a table, gets the old seat back or is led to the login screen. Three links are
 * involved: room, broadcast and slot. Tests script the servers for a link or a request, act as the
 * player and then read the journal, where the number of logins on a link tells a new connection
 * from a kept one. Those numbers run from the journal's last clearing, so a helper that clears it
 * changes what a later count includes.
 */
#include "devserver/wire/Packet.h"
#include "devserver/world/Stakes.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/room/LoginSuccData.h"
#include "features/table/relief/UserCrash.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Clock.h"
#include "tests/devserver/WireClient.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

using devserver::Link;
namespace RoomRequest = devserver::RoomRequest;

constexpr auto PLAY_NOW = "main_playnow_btn_icon";

/// The player's way to a table and the links that carry it, when the network or the servers let them down.
class LinkJourney : public TableJourney {
public:
    [[nodiscard]] int firstProxy() { return server.world().settings.proxyPort; }
    [[nodiscard]] int logins(Link link) { return server.journal().count(link, devserver::LINK_LOGIN); }

    /// Back on the main page after a first table, so that all three links are up.
    void returnFromATable() {
        watch();
        askToLeave();
        waitForScreen(ScreenNames::MAIN_PAGE);
        advance(1s);
        ASSERT_TRUE(server.isConnected(Link::Broadcast) && server.isConnected(Link::Slot));
        // Drops the logins of the first table, so that one room login in a test means the next
        // table's alone.
        server.journal().clear();
    }

    // Returns once the room's screen is up, which can be before the link is. Callers go on to wait
    // for the table or for the failure.
    void playNow() {
        tap(picture(PLAY_NOW));
        waitForScreen(ScreenNames::GAME_ROOM);
    }

    // Reads the data handed over for the room login, so it may only be called once a table has
    // been asked for.
    [[nodiscard]] int tableId() const { return model().getData(ModelKeys::ROOM_REQUEST_LOGIN_DATA)->tid; }
};

} // namespace

TEST_F(LinkJourney, ARefusingProxyIsReportedAndTheNextOneLeadsToTheTable) {
    returnFromATable();
    // Closes the port to new connections only: the broadcast and slot links that already run
    // through it stay up, and the room's link is the one that must look further.
    server.setListening(firstProxy(), false);
    playNow();
    waitForTable();
    EXPECT_EQ(devserver::proxyReports(server),
              QString("%1 -1, %2 up").arg(firstProxy()).arg(firstProxy() + 1));
    EXPECT_TRUE(server.isConnected(Link::Broadcast) && server.isConnected(Link::Slot))
        << "links that are up stay on their proxy";
    EXPECT_EQ(logins(Link::Room), 1);
}

TEST_F(LinkJourney, WhenNoProxyAnswersTheFailureComesTenSecondsAfterTheStartAndARetryWorks) {
    returnFromATable();
    // Hanging connections are neither accepted nor refused, so nothing but the client's own time
    // limit can end them.
    network.setConnectionsHang(true);
    Duration handOver{};
    // Notes when the room's login data is handed over, the moment from which the time to the
    // failure is measured.
    model().watchData(ModelKeys::ROOM_REQUEST_LOGIN_DATA, {this, [&] { handOver = Clock::now(); }}, false);
    playNow();
    waitFor(textOf("COMMON.CONNECT_ROOM_FAIL"), 30s);
    // Half a second before the link starts and ten seconds of trying make 10.5, with a tenth of a
    // second either way for the frames.
    EXPECT_NEAR(Seconds(Clock::now() - handOver).count(), 10.5, 0.1) << "the link starts after half a second";
    EXPECT_EQ(devserver::proxyReports(server),
              QString("%1 -1, %2 -2").arg(firstProxy()).arg(firstProxy() + 1));
    EXPECT_FALSE(model().getData(ModelKeys::USER_LOGINED_ROOM));
    shot("room/connect-failure");

    network.setConnectionsHang(false);
    answer("COMMON.CONNECT_ROOM_FAIL", "COMMON.RETRY");
    waitForTable();
    EXPECT_EQ(activeScreen(), ScreenNames::GAME_ROOM);
    // The hanging attempts got as far as no login, so the one counted is the retry's.
    EXPECT_EQ(logins(Link::Room), 1);
}

TEST_F(LinkJourney, WhenEchoesStopTheRetryRestoresTheSeat) {
    sitAt({.opponents = {{.seat = 2}}});
    const int seatId = SeatManager::selfSeatId();
    const int table = tableId();
    // The silence ends after three heartbeats, so the link opened by the retry is not cut off in
    // the same way.
    server.on(Link::Room, RoomRequest::HEARTBEAT).silence().times(3);
    waitFor(textOf("ROOM.ROOM_LOSE_NETWORK_DESC"), 30s);
    EXPECT_FALSE(server.isConnected(Link::Room));
    advance(500ms);
    shot("room/lost-network");

    tap(textOf("ROOM.ROOM_LOSE_NETWORK_RETRY"));
    waitForTable();
    waitUntil(&SeatManager::selfInSeat, "the player's seat");
    EXPECT_EQ(SeatManager::selfSeatId(), seatId);
    EXPECT_EQ(tableId(), table);
    // One login for the first entry and one for the retry.
    EXPECT_EQ(logins(Link::Room), 2);
}

// Every frame after the retry draws each seat where it stays, none first at another place.
TEST_F(LinkJourney, AfterTheRetryEachSeatIsDrawnInItsPlaceFromTheFirstFrame) {
    sitAt({.opponents = {{.seat = 2}, {.seat = 4}}});
    // Places are kept by uid and not by seat, so a player drawn at another seat shows up as moved.
    // Seats that are empty, hidden or off the stage are left out.
    const auto placesNow = [] {
        std::map<int, QPointF> places;
        for (const auto& seat : SeatManager::userSeatV())
            if (seat && !seat->isEmpty() && seat->isOnStage() && seat->isVisible())
                places[seat->seatData()->uid] = seat->stageBounds().center();
        return places;
    };
    const auto before = placesNow();
    // The player and the two opponents. Without this check an empty map would let the comparison
    // below pass on nothing.
    ASSERT_EQ(before.size(), 3u);
    loseTheTableLinkAndRetry();
    std::vector<std::map<int, QPointF>> frameByFrame;
    for (int frame = 0; frame < 240; ++frame) {
        frames(1);
        frameByFrame.push_back(placesNow());
    }
    for (std::size_t frame = 0; frame < frameByFrame.size(); ++frame) {
        for (const auto& [uid, place] : frameByFrame[frame]) {
            // A player not yet drawn in a frame is no failure, but one who is drawn must be less
            // than one unit from the old place.
            if (before.contains(uid)) {
                EXPECT_LT(QLineF(place, before.at(uid)).length(), 1.0) << "frame " << frame << " uid " << uid;
            }
        }
    }
}

// A relief that the link broke on never shows, but its chips do once the player retries: the balance is asked
// for then.
TEST_F(LinkJourney, TheChipsOfAReliefLostWithTheLinkShowOnceThePlayerRetries) {
    const devserver::TableRules rules{};
    // Below the largest buy-in, so the whole balance goes to the table and an all-in can lose
    // everything.
    server.hold({.chips = rules.maxBuyIn() / 2});
    // The player's 7 and 2 make no pair with the board, so the opponent's aces win the all-in.
    sitAt({.rules = rules,
           .opponents = {{.seat = 2}},
           .deals = {{.player = "7h 2d", .seats = {{2, "As Ac"}}, .board = "Kd 9c 4s 3h Jc"}}});
    ASSERT_EQ(SeatManager::selfSeatChips(), server.world().balance(server.player()));
    // The link breaks at the relief message itself: the servers have paid the chips, but the
    // client still shows 0 until the retry.
    server.breakOnSending(Link::Room, devserver::RoomMessage::RELIEF);
    act(Move::allIn());
    waitFor(textOf("ROOM.ROOM_LOSE_NETWORK_DESC"), 30s);
    EXPECT_EQ(userData()->money(), 0);
    advance(500ms);

    tap(textOf("ROOM.ROOM_LOSE_NETWORK_RETRY"));
    waitForTable();
    EXPECT_EQ(server.world().balance(server.player()), devserver::RELIEF_CHIPS);
    EXPECT_EQ(userData()->money(), devserver::RELIEF_CHIPS);
    EXPECT_FALSE(sees(ofType<UserCrash>()));
}

TEST_F(LinkJourney, AnOutdatedKeyIsRenewedAndTheSameConnectionIsLeftForANewOne) {
    enterLobby();
    const QString oldKey = userField("mtkey").toString();
    // Only the first room login gets this answer. The second, made with the renewed key, is
    // handled by the servers as usual.
    server.on(Link::Room, RoomRequest::LOGIN).reply(devserver::Packet(0x2002).i16(0x9001)).once();
    playNow();
    waitForTable();
    EXPECT_EQ(logins(Link::Room), 2);
    EXPECT_EQ(server.journal().count("user/setmtkey"), 1);
    EXPECT_NE(userField("mtkey").toString(), oldKey);
    EXPECT_EQ(userField("mtkey").toString(), server.player().keys.mtkey);
    // Two for the links opened before the table, and two for the room's link, one for each of its
    // logins.
    EXPECT_EQ(server.journal().count("tj/proxy"), 2 + 2) << "a new connection for the second login";
    EXPECT_EQ(server.journal().unknown().join(", "), "");
}

TEST_F(LinkJourney, AfterASuspensionThePlayerIsBackAtTheSameSeat) {
    sitAt({.opponents = {{.seat = 2}}});
    const int seatId = SeatManager::selfSeatId();
    const int table = tableId();
    suspend();
    // The links close with the suspension itself, before any time passes, so the way back has to
    // open them anew.
    EXPECT_FALSE(server.isConnected(Link::Room) || server.isConnected(Link::Broadcast));
    advance(5s);

    resume();
    waitForTable();
    waitUntil(&SeatManager::selfInSeat, "the player's seat");
    EXPECT_EQ(activeScreen(), ScreenNames::GAME_ROOM);
    EXPECT_EQ(SeatManager::selfSeatId(), seatId);
    EXPECT_EQ(tableId(), table);
    EXPECT_TRUE(server.isConnected(Link::Broadcast));
    EXPECT_EQ(server.journal().count("tj/loginNineOne"), 1);
}

TEST_F(LinkJourney, AnInvitationWithoutAnAddressFailsAsAnEntryAndTheProxyHearsNothingOfIt) {
    enterLobby();
    advance(2s);
    // Clears away the lobby's own traffic, so that the violations and logins checked below belong
    // to the invitation.
    server.journal().clear();
    server.on("token/active").reply(R"({"ret":1,"name":"An","tid":7,"ip":"","port":0})");
    // Coming back from a suspension is what makes the app ask for a waiting invitation.
    suspend();
    resume();
    waitFor(textOf("FRIEND.OUTGAME_INVITE_TIP", "An"));
    tap(textOf("COMMON.CONFIRM"));
    waitFor(textOf("COMMON.CONNECT_ROOM_FAIL"));
    // Longer than the ten and a half seconds after which a failed connection is reported, so an
    // attempt running behind the dialog would have left its trace.
    advance(11s);
    shot("room/invitation-without-address");
    EXPECT_EQ(logins(Link::Room), 0);
    EXPECT_EQ(server.journal().violations().join(", "), "");

    answer("COMMON.CONNECT_ROOM_FAIL", "COMMON.RETURN");
    waitForScreen(ScreenNames::MAIN_PAGE);
    EXPECT_EQ(logins(Link::Room), 0);
}

TEST_F(LinkJourney, AChipPushChangesTheBalanceOnTheMainPage) {
    server.hold({.chips = 1'000'000});
    enterLobby();
    advance(2s);
    ASSERT_TRUE(sees(text("1M")));
    // The 2,500,000 are added to the 1,000,000 held, and the client is told by a push. The main
    // page then shows 3.5M without the player doing anything.
    server.world().changeMoney(server.player(), 2'500'000, devserver::World::Party::House,
                               devserver::World::Tell::Client);
    waitFor(text("3.5M"));
    EXPECT_EQ(userData()->money(), 3'500'000);
}

TEST_F(LinkJourney, ALoginElsewhereLeadsFromTheMainPageToTheLoginScreen) {
    enterLobby();
    advance(2s);
    // The app's own last login request, which lets the second client log in as the same player.
    const QString device = server.journal().last("mobile.php").text("mobile_request");
    const devserver::WireClient elsewhere(server, device);
    const auto link = elsewhere.open(devserver::BROADCAST_PORT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
    EXPECT_EQ(userData(), nullptr);
    advance(70s);
    // One login is the player's and one the other client's. A link that reopened itself within the
    // 70 seconds would make a third.
    EXPECT_EQ(logins(Link::Broadcast), 2) << "the link does not reopen itself";
}

TEST_F(LinkJourney, ALoginElsewhereEndsTheLoginAtTheTableTooAndTheNextAccountSitsAfresh) {
    sitAt({.opponents = {{.seat = 2}}});
    const QString device = server.journal().last("mobile.php").text("mobile_request");
    {
        // The block ends the other client's connection before the next account logs in.
        const devserver::WireClient elsewhere(server, device);
        const auto link = elsewhere.open(devserver::BROADCAST_PORT);
        waitForScreen(ScreenNames::LOGIN_PAGE);
        EXPECT_TRUE(sees(textOf("COMMON.DOUBLE_LOGIN_ERROR")));
        confirmDialog();
    }
    EXPECT_EQ(userData(), nullptr);
    EXPECT_FALSE(model().getData(ModelKeys::USER_LOGINED_ROOM));
    EXPECT_FALSE(server.isConnected(Link::Room));
    // The seat must be given up along with the login, or the next account would start out as
    // already seated.
    EXPECT_FALSE(SeatManager::selfInSeat());

    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:00:00:00:00:42");
    // Leaves just the next account's logins to be counted.
    server.journal().clear();
    sitAt({.opponents = {{.seat = 2}}});
    EXPECT_TRUE(SeatManager::selfInSeat());
    EXPECT_EQ(logins(Link::Broadcast), 1) << "the next login opens the broadcast link again";
}

} // namespace cardora
