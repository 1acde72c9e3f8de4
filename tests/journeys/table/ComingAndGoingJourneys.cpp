/*
 * Tests how a player comes to a table and goes from it: watching, sitting, standing up, switching,
 * being kicked, logging out, and leaving matches, single games and the tutorial. Most tests stage
 * tables on the test server, act through the screen or raise the game's events, then compare three
 * views: what is on screen, what the model still holds, and which commands the server's journal
 * recorded. Tables that the server does not run are made up by writing the login data into the
 * model. Faults and further tables have to be set up on the server before the step that meets
 * them.
 */
#include "devserver/Settings.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/ScreenNavEventNames.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/RoomInfo.h"
#include "domain/room/RoomMove.h"
#include "domain/room/TableUserData.h"
#include "domain/room/UserPlayGameData.h"
#include "features/table/leaving/QuickSettingPanel.h"
#include "features/tabletop/buyin/BuyInPopUp.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/cards/PokerCard.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkGlobal.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/widgets/ScreenNavigator.h"
#include "protocol/CommonFunction.h"
#include "tests/support/TableJourney.h"
#include "ui/loading/LabelLoading.h"
#include "ui/popups/Dialog.h"

namespace cardora {

namespace {

using namespace devserver::RoomRequest;
using devserver::Link;

// The two buttons take turns: a seated player at an ordinary table sees the first, a watcher the
// second. The tests use them as the visible sign of being seated or not.
const Query STAND_UP = picture("room-head-icon-stand");
const Query SWITCH_TABLE = picture("room-head-icon-switch");

class ComingAndGoing : public TableJourney {
protected:
    // Counts from the start of the test, not from the last step, so a second table shows as two
    // logins.
    [[nodiscard]] int sent(int command) { return server.journal().count(Link::Room, command); }

    // Checks the model, the seats and the connection separately, since a leave that cleans up one
    // of them but not the others would carry the old table into the next.
    void expectOffTheTable() {
        EXPECT_FALSE(model().getData(ModelKeys::USER_IN_ROOM));
        EXPECT_FALSE(model().getData(ModelKeys::USER_LOGINED_ROOM));
        // The default makes a missing seat id count the same as one reset to no seat.
        EXPECT_EQ(model().getData(ModelKeys::USER_SELF_SEAT_ID, Seats::NONE), Seats::NONE);
        EXPECT_FALSE(SeatManager::selfInSeat());
        EXPECT_FALSE(server.isConnected(Link::Room));
    }

    // Sits down at a table whose one opponent has seat 8, so exactly two seats may be taken.
    // Someone left over from the previous table would raise that count or fill seat 2 or 6, and
    // leftover cards would show before the first deal.
    void expectAFreshTableNext() {
        sitAt({.opponents = {{.seat = 8, .nick = "Thu Hà"}}});
        EXPECT_EQ(SeatManager::sitDownSeatV().size(), 2);
        EXPECT_TRUE(seat(2).isEmpty() && seat(6).isEmpty());
        EXPECT_TRUE(sees(text("Thu Hà")));
        EXPECT_EQ(count(ofType<PokerCard>()), 0);
    }

    // Stops after confirming the buy-in and does not wait for a seat, because a test may have the
    // server refuse it.
    void sitByHand(int seatId) {
        tap(exactly(SeatManager::getUserSeat(seatId)));
        waitFor(ofType<BuyInPopUp>());
        advance(500ms);
        tap(textOf("ROOM.SIT_TEXT").within(ofType<BuyInPopUp>()));
    }

    /// Shows a table that no server runs, as the tutorial does.
    void showMadeUpTable(LoginSuccData::RoomType type,
                         LoginSuccData::Level level = LoginSuccData::ROOM_LEVEL_NEWER,
                         bool isSeated = false) {
        enterLobby();
        // The room screen is shown first and the table's data follows, in place of the answer to a
        // room login. No room login is sent, so a test can check that the room server heard
        // nothing.
        FrameworkGlobal::screenNavigator()->showScreen(ScreenNames::GAME_ROOM);
        LoginSuccData table{
            .smallBlind = 10, .maxBuyIn = 20'000, .roomType = type, .tableLevel = level, .maxSeatCount = 9};
        // The player counts as seated because an entry in the list carries their own uid; without
        // it they merely watch.
        if (isSeated)
            table.playerList.push_back(
                make<TableUserData>(TableUserData{.seatId = 0, .uid = userData()->uid(), .seatChips = 1000}));
        model().setData(ModelKeys::ROOM_LOGIN_SUCC_DATA, make<LoginSuccData>(table));
        waitForTable();
    }
};

} // namespace

TEST_F(ComingAndGoing, AWatcherIsRefusedASeatTakesAnotherAndStandsUpAgain) {
    watch({.rules = {.smallBlind = 5'000, .field = devserver::Field::Newcomer}});
    EXPECT_EQ(sent(SIT_DOWN), 0);
    EXPECT_TRUE(sees(SWITCH_TABLE) && !sees(STAND_UP));
    // The small blind of 5,000 is written out as 5000, while twice that, 10,000, appears in the
    // short form 10K.
    EXPECT_TRUE(sees(textOf("ROOM.ROOM_INFO", table().id(), "5000", "10K")));
    shot("table/watching");

    // The refusal holds for one request, so the later attempt at seat 8 reaches the table's normal
    // handling.
    server.on(Link::Room, SIT_DOWN).refuse(devserver::Refusal::SEAT_TAKEN).once();
    sitByHand(4);
    waitFor(textOf("ROOM.ERROR_SEAT"));
    EXPECT_FALSE(SeatManager::selfInSeat());
    // The tip has to be gone before the next attempt, which shows that a refused seat leaves
    // nothing standing on the screen.
    waitForNo(textOf("ROOM.ERROR_SEAT"));

    sitByHand(8);
    waitForOwnTurn();
    EXPECT_EQ(SeatManager::selfSeatId(), 8);
    EXPECT_TRUE(sees(STAND_UP) && !sees(SWITCH_TABLE));

    tap(STAND_UP);
    // The player is in a hand here, so standing up asks first. Cancelling must send nothing, which
    // the second's pause gives a stray command time to disprove.
    answer("ROOM.LEAVE_TABLE_CONFIRM", "COMMON.CANCEL");
    advance(1s);
    EXPECT_EQ(sent(STAND), 0);
    tap(STAND_UP);
    answer("ROOM.LEAVE_TABLE_CONFIRM");
    advance(1s);
    EXPECT_TRUE(seat(8).isEmpty());
    EXPECT_TRUE(sees(SWITCH_TABLE) && !sees(STAND_UP));
    // The chips from the seat are back in the balance, and the client's figure agrees with the
    // server's.
    EXPECT_EQ(userData()->money(), server.player().money());
    shot("table/stood-up");
}

TEST_F(ComingAndGoing, TheTipToWaitForTheNextHandLeavesWhenThePlayerIsDealtIn) {
    sitAt();
    // Seeing the tip first gives the later check its meaning; otherwise a tip that had not
    // appeared at all would pass.
    waitFor(textOf("ROOM.WAIT_NEXT_ROUND"));
    waitUntil(&SeatManager::selfInGame, "the deal");
    advance(1s);
    EXPECT_FALSE(sees(textOf("ROOM.WAIT_NEXT_ROUND")));
}

TEST_F(ComingAndGoing, AFullTableOffersAnotherAndTheSwitchButtonLeadsToAThird) {
    watch({.rules = {.seats = 2}});
    shot("table/full");
    // The table to move to is staged before the dialog is answered, so that the quick change has
    // somewhere to lead.
    devserver::Table& second = server.stage({.opponents = {}});
    answer("ROOM.ROOM_QUICK_CHANGE_TABLE_DESC", "ROOM.ROOM_QUICK_CHANGE_TABLE");
    EXPECT_TRUE(sees(textOf("ROOM.ENTER_GAME")));
    // The back key must not open the settings panel while the player is between two tables.
    pressBack();
    EXPECT_FALSE(sees(ofType<QuickSettingPanel>()));
    advance(400ms);
    shot("table/entering");
    waitForTable();
    EXPECT_EQ(second.playerCount(), 1);
    EXPECT_EQ(SeatManager::sitDownSeatV().size(), 1);

    tap(STAND_UP);
    // Staged after standing up and before the switch, so this is the new table that the switch
    // should find. The checks below confirm that the second table lost the player and the third
    // seated them.
    devserver::Table& third = server.stage();
    advance(1s);
    tap(SWITCH_TABLE);
    waitForTable();
    EXPECT_EQ(second.playerCount(), 0);
    EXPECT_TRUE(third.seatOf(server.player().uid));
    EXPECT_FALSE(sees(ofType<LabelLoading>()));
}

// At the table that the switch leads to, where the player is dealt last, the first turn comes with the two
// hole cards turned up.
TEST_F(ComingAndGoing, AtTheNextTableTheFirstTurnComesWithTheHoleCardsDrawn) {
    sitAt({.opponents = {{.seat = 2}}});
    waitForOwnTurn();
    // Folding first takes the player out of the hand, so standing up here goes through without the
    // question that a player in a hand gets.
    act(Move::fold());
    advance(2s);
    tap(STAND_UP);
    advance(1s);
    server.stage({.opponents = {{.seat = 2}, {.seat = 4}}});
    tap(SWITCH_TABLE);
    waitForTable();
    waitForOwnTurn();
    shot("table/first-turn-at-the-next-table");
    // The seat is looked up after the switch, because the check concerns the new table's cards and
    // not those of the table just left.
    const auto own = SeatManager::getSelfSeat();
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->handCard()->isVisible() && own->handCard()->isOnStage());
    for (const auto& card : own->handCard()->handCardV())
        EXPECT_TRUE(card->isFaceUp()) << "a hole card still shows its back";
}

TEST_F(ComingAndGoing, LeavingAsksFirstAndCountsAHandOfTwoPotsAsOneWin) {
    // The unequal stacks force two pots. The first takes 1,000,000 from each of the three and the
    // second a further 2,000,000 each from the player and seat 6. The board helps nobody, so the
    // aces win both: 3,000,000 + 4,000,000 less the player's own 3,000,000 is a gain of 4,000,000,
    // yet it counts as one game and one win.
    sitAt({
        .opponents = {{.seat = 2, .chips = 1'000'000, .moves = {Move::allIn()}},
                      {.seat = 6, .chips = 3'000'000, .moves = {Move::allIn()}}},
        .deals = {{.player = "As Ac", .seats = {{2, "Kh Kd"}, {6, "Qs Qc"}}, .board = "2h 7c 9d Js 3c"}},
    });
    callDown();
    // Leaving is asked for once the hand is over, which is why the second wording of the question
    // appears and not the one for a player still in a hand.
    waitUntil([] { return !SeatManager::selfInGame(); }, "the cleared table");
    askToLeave();
    answer("ROOM.LEAVE_TABLE_CONFIRM2");
    waitForScreen(ScreenNames::MAIN_PAGE);
    expectOffTheTable();

    // The record of the visit outlives the table and is read on the main page, after the rest of
    // the table's data has been cleared.
    const auto visit = model().getData(ModelKeys::ROOM_USER_PLAY_GAME_DATA);
    EXPECT_EQ(visit->userPlayGameCounts, 1);
    EXPECT_EQ(visit->userPlayGameWinCounts, 1);
    EXPECT_EQ(visit->userOwnMoneyChange, 4'000'000);
}

TEST_F(ComingAndGoing, AVisitIsToldOfOnceAndNotAgainAfterAnEntryThatFails) {
    sitAt();
    waitForOwnTurn();
    askToLeave();
    answer("ROOM.LEAVE_TABLE_CONFIRM");
    waitForScreen(ScreenNames::MAIN_PAGE);
    ASSERT_TRUE(model().getData(ModelKeys::ROOM_USER_PLAY_GAME_DATA));

    // Makes the next room login fail as a full table does, then follows the game back to the main
    // page. The reply is used up by that one login, so the sitAt that comes later succeeds.
    const auto enterAFullTable = [this] {
        constexpr int ROOM_FULL = 0x9004;
        server.on(Link::Room, LOGIN)
            .reply(devserver::Packet(devserver::RoomMessage::LOGIN_REFUSED).i16(ROOM_FULL))
            .once();
        CommonFunction::playNow();
        answer("COMMON.ROOM_FULL");
        waitForScreen(ScreenNames::MAIN_PAGE);
    };
    enterAFullTable();
    // The record was present a moment ago, so its absence shows that a failed entry does not tell
    // of the earlier visit a second time.
    EXPECT_FALSE(model().getData(ModelKeys::ROOM_USER_PLAY_GAME_DATA));

    sitAt();
    askToLeave();
    answer("ROOM.LEAVE_TABLE_CONFIRM2");
    waitForScreen(ScreenNames::MAIN_PAGE);
    EXPECT_TRUE(model().getData(ModelKeys::ROOM_USER_PLAY_GAME_DATA)) << "a new visit is told of again";

    // Nor is a table that the last account left with its login.
    sitAt();
    waitForOwnTurn();
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
    // Written between the logout and the login, so that the new login comes from another device id
    // and belongs to another account.
    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:00:00:00:00:07");
    logIn();
    enterAFullTable();
    EXPECT_FALSE(model().getData(ModelKeys::ROOM_USER_PLAY_GAME_DATA));
}

TEST_F(ComingAndGoing, AnOwnerInTheHandIsAskedTwiceAndASilentServerHoldsHimFiveSeconds) {
    // Making the player the owner adds the second question, about dismissing the room, to the
    // usual one for leaving in a hand.
    sitAt({.rules = {.owner = server.player().uid}});
    waitForOwnTurn();
    server.on(Link::Room, LEAVE).silence();
    askToLeave();
    answer("ROOM.LEAVE_TABLE_CONFIRM");
    answer("ROOM.DISMISS_ROOM_OPERATE");

    // The two steps bracket the five seconds: at 4.8 seconds the leaving notice still stands at
    // the table, and at 5.2 the game has gone to the main page without an answer.
    advance(4800ms);
    EXPECT_EQ(activeScreen(), ScreenNames::GAME_ROOM);
    EXPECT_TRUE(sees(textOf("ROOM.LEAVE_GAME")));
    advance(400ms);
    EXPECT_EQ(activeScreen(), ScreenNames::MAIN_PAGE);
    expectOffTheTable();
}

TEST_F(ComingAndGoing, AKickOutLeavesNobodyBehindForTheNextTable) {
    sitAt();
    waitForOwnTurn();
    table().kick(server.player().uid);
    answer("ROOM.ONWER_KICK_SUCCESS_NOTICE");
    waitForScreen(ScreenNames::MAIN_PAGE);
    expectOffTheTable();
    // The server ended the stay, so the client has no leave command of its own to send.
    EXPECT_EQ(sent(LEAVE), 0);
    expectAFreshTableNext();
}

TEST_F(ComingAndGoing, ALogoutAtTheTableTearsItDown) {
    sitAt();
    waitForOwnTurn();
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
    expectOffTheTable();
    table().dismiss(server.player().uid);
    expectAFreshTableNext();
}

TEST_F(ComingAndGoing, MovesThatWaitForTheHandRunAfterItAndAreDroppedByALeave) {
    // Without a move attached, the event means leaving for the main page once the hand is over.
    const auto leaveAfterHand = [] {
        context().dispatchEventWith(UIEventNames::USER_STAND_UP_AND_LEAVE_ROOM, std::nullopt);
    };
    sitAt();
    waitForOwnTurn();
    const RoomMove toBiggerTable{.type = RoomMove::ROOM_TO_ROOM_NEXT_HAND_PLAY_NOW_BIG_FIELD, .field = 3};
    context().dispatchEventWith(UIEventNames::USER_STAND_UP_AND_LEAVE_ROOM, toBiggerTable);
    callDown();
    // The move has been accepted but is still waiting, so no leave has gone out yet. It follows
    // when the hand ends.
    EXPECT_EQ(sent(LEAVE), 0);
    // The first login came from sitAt, the second from the waiting move. The field number 3 then
    // has to turn up unchanged in the request for a table.
    waitUntil([&] { return sent(LOGIN) == 2; }, "the second table");
    EXPECT_EQ(server.journal().last("table/quickIn").number("field"), 3);

    waitForOwnTurn();
    leaveAfterHand();
    callDown();
    waitForScreen(ScreenNames::MAIN_PAGE);
    expectOffTheTable();

    sitAt();
    waitForOwnTurn();
    leaveAfterHand();
    // Leaves at once while a leave is still waiting for the hand. Had that waiting leave survived,
    // standing up at the next table would set it off; three seconds later the player must still be
    // in the room.
    screen().returnToHall();
    waitForScreen(ScreenNames::MAIN_PAGE);
    sitAt({.opponents = {}});
    tap(STAND_UP);
    advance(3s);
    EXPECT_EQ(activeScreen(), ScreenNames::GAME_ROOM);
}

TEST_F(ComingAndGoing, AFriendsTableAndAnInvitationAreReachedAtOnceOrAfterTheHand) {
    const auto at = [](const devserver::Table& table) {
        return RoomInfo{.tid = table.id(), .ip = QString(devserver::HOST), .port = devserver::ROOM_PORT};
    };
    // Takes the total of logins expected so far, so a skipped or additional table shows up as a
    // wrong count. The login's first number has to be the id of the intended table.
    const auto expectAt = [&](const devserver::Table& table, int logins) {
        waitUntil([&] { return sent(LOGIN) == logins; }, "the next table");
        waitForTable();
        EXPECT_EQ(server.journal().last(Link::Room, LOGIN).i32(), table.id());
        EXPECT_EQ(screen().requestLoginData().enterFrom, RequestLoginData::MAIN_PAGE);
    };
    const auto move = [](RoomMove::Type type, std::optional<RoomInfo> table) {
        context().dispatchEventWith(UIEventNames::USER_STAND_UP_AND_LEAVE_ROOM,
                                    RoomMove{.type = type, .roomInfo = std::move(table)});
    };
    sitAt();
    // A move to a friend's table that does not say which table is ignored, both at once and after
    // the hand: no leave is sent.
    move(RoomMove::ROOM_TO_ROOM_OF_TRACK_FRINED_NOW, std::nullopt);
    move(RoomMove::ROOM_TO_ROOM_OF_TRACK_FRINED_NEXT_HAND, std::nullopt);
    advance(1s);
    EXPECT_EQ(sent(LEAVE), 0);

    const devserver::Table& friends = server.stage();
    move(RoomMove::ROOM_TO_ROOM_OF_TRACK_FRINED_NOW, at(friends));
    expectAt(friends, 2);

    // Of the moves that wait, the friend's table comes last and so decides.
    waitForOwnTurn();
    const devserver::Table& passedOver = server.stage();
    const devserver::Table& later = server.stage();
    // The accepted invitation waits for the hand as well, and the move that follows replaces it.
    // The login count then goes from 2 to 3 with the later table's id, so the table passed over
    // was not entered on the way.
    screen().dispatchEventWith(UIEventNames::ACCEPT_FRIENDS_INVITE, at(passedOver));
    move(RoomMove::ROOM_TO_ROOM_OF_TRACK_FRINED_NEXT_HAND, at(later));
    advance(1s);
    EXPECT_EQ(sent(LOGIN), 2);
    callDown();
    expectAt(later, 3);

    waitForOwnTurn();
    devserver::Table& inviting = server.stage();
    screen().dispatchEventWith(UIEventNames::ACCEPT_FRIENDS_INVITE, at(inviting));
    advance(1s);
    // An invitation accepted during a hand does not interrupt it; the login count stays at 3 until
    // the hand has been played.
    EXPECT_EQ(sent(LOGIN), 3);
    callDown();
    expectAt(inviting, 4);
    EXPECT_TRUE(inviting.seatOf(server.player().uid));
}

TEST_F(ComingAndGoing, ASwitchThatTheServerIgnoresEndsInTheHall) {
    sitAt();
    server.on(Link::Room, LEAVE).silence();
    context().dispatchEventWith(UIEventNames::USER_STAND_UP_AND_LEAVE_ROOM,
                                RoomMove{.type = RoomMove::ROOM_TO_ROOM_PLAY_NOW});
    // The same five-second limit as for a plain leave, checked at 4.8 and 5.2 seconds, but here
    // the notice speaks of entering a game because a move was under way.
    advance(4800ms);
    EXPECT_EQ(activeScreen(), ScreenNames::GAME_ROOM);
    EXPECT_TRUE(sees(textOf("ROOM.ENTER_GAME")));
    advance(400ms);
    EXPECT_EQ(activeScreen(), ScreenNames::MAIN_PAGE);
    expectOffTheTable();
    // The one request belongs to sitAt. An unanswered leave ends the switch before another table
    // is asked for.
    EXPECT_EQ(server.journal().count("table/quickIn"), 1);
}

TEST_F(ComingAndGoing, AMatchEnteredFromTheMatchHallLeadsBackToItsOwnHall) {
    QStringList raised;
    for (const auto type : {LoginSuccData::ROOM_TYPE_KNOCKOUT, LoginSuccData::ROOM_TYPE_TOURNAMENT}) {
        showMadeUpTable(type);
        EXPECT_FALSE(sees(SWITCH_TABLE) || sees(STAND_UP));
        Owner listener;
        // Both ways are listened to in both rounds, so a match that led to the wrong hall would
        // show in the joined names instead of going unnoticed.
        for (const auto way :
             {ScreenNavEventNames::GAME_ROOM_2_SNG_PAGE, ScreenNavEventNames::GAME_ROOM_2_MTT_PAGE})
            screen().addEventListener(way, {&listener, [&raised, way] { raised << way.name.data(); }});
        // Set after the table is shown, since no request from the match hall led to this made-up
        // table. The timeout is then called directly, which spares the wait for it.
        model().getData(ModelKeys::ROOM_REQUEST_LOGIN_DATA)->enterFrom = RequestLoginData::MATCH_HALL;
        screen().leaveRoomTimeout();
        EXPECT_FALSE(model().hasData(ModelKeys::ROOM_USER_PLAY_GAME_DATA));
    }
    // The order follows the loop: the knockout raises the first name and the tournament the
    // second, once each.
    EXPECT_EQ(raised.join(" "), "gameRoom2SngPage gameRoom2MttPage");
}

TEST_F(ComingAndGoing, AKnockoutAsksASeatedPlayerBeforeHeLeavesAndAWaitingTournamentDoesNot) {
    showMadeUpTable(LoginSuccData::ROOM_TYPE_KNOCKOUT, LoginSuccData::ROOM_LEVEL_NEWER, true);
    ASSERT_TRUE(SeatManager::selfInSeat());
    askToLeave();
    answer("ROOM.LEAVE_MATCH_CONFIRM", "COMMON.CANCEL");
    // Six seconds is longer than the five after which an unanswered leave goes through, so a leave
    // that went on despite the cancel would have shown by now.
    advance(6s);
    EXPECT_EQ(activeScreen(), ScreenNames::GAME_ROOM);

    showMadeUpTable(LoginSuccData::ROOM_TYPE_TOURNAMENT, LoginSuccData::ROOM_LEVEL_NEWER, true);
    askToLeave();
    // The tournament goes straight to the leaving notice, although the player is seated there just
    // as at the knockout.
    EXPECT_FALSE(sees(ofType<Dialog>()));
    EXPECT_TRUE(sees(textOf("ROOM.LEAVE_GAME")));
}

TEST_F(ComingAndGoing, ASingleGameIsLeftAfterASecondWithoutTheRoomServer) {
    int singleGameLeaves = 0;
    context().addEventListener(CommandEventNames::SINGLE_GAME_LEAVE_ROOM,
                               {this, [&] { ++singleGameLeaves; }});
    showMadeUpTable(LoginSuccData::ROOM_TYPE_SINGLE_GAME);
    askToLeave();
    answer("COMMON.SINGLE_GAME_USER_RETURN_DESC");
    EXPECT_EQ(singleGameLeaves, 1);
    EXPECT_TRUE(sees(textOf("ROOM.LEAVE_GAME")));
    // Brackets the one second: still at the table after 900 milliseconds, on the main page after
    // 1,100. The room server hears no leave command.
    advance(900ms);
    EXPECT_EQ(activeScreen(), ScreenNames::GAME_ROOM);
    advance(200ms);
    EXPECT_EQ(activeScreen(), ScreenNames::MAIN_PAGE);
    EXPECT_FALSE(model().getData(ModelKeys::USER_IN_ROOM));
    EXPECT_EQ(sent(LEAVE), 0);
}

TEST_F(ComingAndGoing, TheTutorialsTableSeatsNobodyAndHidesItsControlsUntilItIsQuit) {
    // Has to come before enterLobby, because it changes what the next login is answered with.
    server.nextLogin("CANCEL_LEVEL_LIMIT", 1);
    enterLobby();
    // The tutorial is marked as started before its table appears, so the room finds the mark in
    // place when it is shown.
    model().setData(ModelKeys::USER_IN_TUTOTIA,
                    make<TutoriaUIStatusData>(TutoriaUIStatusData{.isStart = true}));
    showMadeUpTable(LoginSuccData::ROOM_TYPE_TUTORIA);
    EXPECT_FALSE(sees(ofType<Dialog>()));
    EXPECT_FALSE(sees(pictureStartingWith("room-head-icon")) || sees(picture("calculator-btn-up")));
    pressBack();
    EXPECT_FALSE(sees(ofType<QuickSettingPanel>()));

    context().dispatchEventWith(CommandEventNames::USER_QUIT_TUTORIA);
    // Quitting changes the screen within the event itself, so no time is advanced before this
    // check.
    EXPECT_EQ(activeScreen(), ScreenNames::MAIN_PAGE);
    // An ordinary table afterwards shows its controls again, so the tutorial's hiding of them does
    // not outlast it.
    sitAt();
    EXPECT_TRUE(sees(STAND_UP) && sees(picture("calculator-btn-up")));
}

} // namespace cardora
