#include "devserver/features/TournamentBook.h"
#include "devserver/room/MatchOpening.h"
#include "devserver/room/Table.h"
#include "devserver/world/Levels.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/activity/TaskVO.h"
#include "domain/match/TournamentVO.h"
#include "domain/room/GameStartData.h"
#include "domain/room/LoginSuccData.h"
#include "features/actionbar/OperationManager.h"
#include "features/actionbar/controls/OperationTimeoutTip.h"
#include "features/gifts/shop/GiftPopupPage.h"
#include "features/table/GameRoomScreen.h"
#include "features/table/flow/MatchState.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/view/SeatGift.h"
#include "features/tasks/TaskReporter.h"
#include "features/tournaments/result/NewKnockoutResult.h"
#include "features/tournaments/result/TournamentResult.h"
#include "features/tournaments/room/KnockoutTip.h"
#include "features/tournaments/room/TournamentTip.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "tests/support/TableJourney.h"
#include "tests/support/TournamentRuns.h"
#include "ui/popups/Dialog.h"
#include "ui/tips/TopTipView.h"
#include "util/Formatter.h"

namespace cardora {

namespace {

using devserver::Link;
using devserver::Packet;
namespace RoomRequest = devserver::RoomRequest;

constexpr int BLIND_CHANGE_K = 0x7106;
constexpr int USER_OUT_K = 0x7105;

/// A player who has entered the intermediate tier of five seats and sits at its table.
class SngTable : public TableJourney {
protected:
    void enterTier() {
        server.hold({.chips = 600'000});
        enterLobby();
        advance(1500ms);
        enterSitAndGo();
    }

    /// Lets the player's first turn after the start run out, so that the table marks the player away.
    void goAway() {
        waitFor(textOf("ROOM.MATCH_START"));
        waitFor(ofType<OperationTimeoutTip>(), 120s);
    }

    [[nodiscard]] devserver::Seat* ownSeat() { return ownTable().seatOf(server.player().uid); }

    void eliminate(int place) {
        server.push(Link::Room, Packet(USER_OUT_K).i8(place).i64(0).i32(0).i32(0).i64(10));
        advance(500ms);
    }

    /// Leaves the result for the hall. A player who sat out his turns is first brought back by the touch.
    void returnToTheHall() {
        tap(textOf("ROOM.KNOCKOUT_RESULT_RETURN"));
        advance(500ms);
        if (sees(ofType<NewKnockoutResult>()))
            tap(textOf("ROOM.KNOCKOUT_RESULT_RETURN"));
        waitForScreen(ScreenNames::KNOCKOUT_HALL);
    }
};

TEST_F(SngTable, TheBannerCountsTheMissingPlayersUntilTheTableIsFull) {
    enterTier();
    EXPECT_EQ(screen().loginSuccData()->roomType, LoginSuccData::ROOM_TYPE_KNOCKOUT);
    EXPECT_TRUE(sees(textOf("ROOM.PLEASE_WAIT_OTHERS", 1)));
    EXPECT_FALSE(screen().match().isMatchStart);
    shot("tournaments/sng-table-waiting");

    waitFor(textOf("ROOM.MATCH_START"));
    EXPECT_TRUE(screen().match().isMatchStart);
    waitForNo(ofType<KnockoutTip>());
    EXPECT_EQ(screen().loginSuccData()->tableId, ownTable().id());
    EXPECT_TRUE(sees(textOf("ROOM.ROOM_INFO_MATCH", "20", "40", "1/5"))) << "the place among even stacks";
}

// Before the start the banner says what the table waits for, and no tip speaks of a next hand; the seat's
// gift button opens the shop as at any table.
TEST_F(SngTable, WhileTheTableFillsTheBannerAloneSpeaksAndTheGiftButtonOpensTheShop) {
    enterTier();
    advance(1500ms);
    EXPECT_TRUE(sees(textOf("ROOM.PLEASE_WAIT_OTHERS", 1)));
    EXPECT_FALSE(sees(textOf("ROOM.WAIT_NEXT_ROUND")));
    tap(ofType<SeatGift>().within(exactly(SeatManager::getUserSeat(SeatManager::selfSeatId()))));
    waitFor(ofType<GiftPopupPage>());
    shot("tournaments/sng-table-gift-shop");
    pressBack();
    waitForNo(ofType<GiftPopupPage>());
    waitFor(textOf("ROOM.MATCH_START"));
    advance(3s);
    tap(ofType<SeatGift>().within(exactly(SeatManager::getUserSeat(SeatManager::selfSeatId()))));
    waitFor(ofType<GiftPopupPage>());
}

// A sit-and-go's banner stays behind with its table: a tournament's table, entered next, shows its own alone.
TEST_F(SngTable, TheNextTableOfATournamentShowsItsOwnBannerAlone) {
    enterTier();
    eliminate(5);
    waitFor(textOf("ROOM.KNOCKOUT_RESULT_FAIL", 5));
    tap(textOf("ROOM.KNOCKOUT_RESULT_RETURN"));
    waitForScreen(ScreenNames::KNOCKOUT_HALL);

    constexpr int RUN = 101;
    server.world().state.get<devserver::TournamentBook>().run(RUN)->kind = devserver::ScheduledRun::FREE;
    TournamentRuns(*this).enter(RUN, std::chrono::minutes(6));
    waitFor(ofType<TournamentTip>());
    advance(1s);
    shot("tournaments/tournament-after-sng");
    EXPECT_FALSE(sees(ofType<KnockoutTip>()));
}

// Between hands the information line follows the place that the chips give.
TEST_F(SngTable, TheInformationLineFollowsThePlace) {
    enterTier();
    waitFor(textOf("ROOM.MATCH_START"));
    foldUntilBetweenHands();
    bool isLeaderChosen = false;
    for (devserver::Seat* seat : ownTable().seats()) {
        const bool isLeader = seat->account->isBot && !std::exchange(isLeaderChosen, true);
        const qint64 stack = isLeader ? 5'000 : seat->account->isBot ? 2'000 : 4'000;
        ownTable().changeChips(*seat, stack - seat->chips, devserver::Party::House);
    }
    waitFor(textOf("ROOM.ROOM_INFO_MATCH", "20", "40", "2/5"), 30s);
}

TEST_F(SngTable, ABlindRiseMidHandReachesTheInformationLineAtTheNextHand) {
    enterTier();
    waitUntil([] { return model().hasData(ModelKeys::ROOM_GAME_START_DATA); }, "the first hand", 60s);
    server.push(Link::Room, Packet(BLIND_CHANGE_K).i64(40));
    waitFor(text(Localization::getText("ROOM.BLIND_CHANG", "40", "80")));
    shot("tournaments/sng-blind-tip");
    EXPECT_EQ(screen().loginSuccData()->smallBlind, 20);

    ownTable().rules.smallBlind = 40;
    waitUntil([this] { return screen().loginSuccData()->smallBlind == 40; }, "the next hand", 120s);
    EXPECT_TRUE(sees(textOf("ROOM.ROOM_INFO_MATCH", "40", "80", screen().match().userRanking)));
}

TEST_F(SngTable, TheServerDoublesTheBlindsFiveMinutesAfterTheStart) {
    enterTier();
    waitFor(textOf("ROOM.MATCH_START"));
    waitFor(text(Localization::getText("ROOM.BLIND_CHANG", "40", "80")), 6min);
    EXPECT_EQ(ownTable().rules.smallBlind, 40);
}

TEST_F(SngTable, FourthPlacePlaysAgainAtTheSameServerOrReturnsToTheHall) {
    enterTier();
    const devserver::SngTier& tier = server.world().state.get<devserver::TournamentBook>().tiers[1];
    eliminate(4);
    waitFor(textOf("ROOM.KNOCKOUT_RESULT_FAIL", 4));
    shot("tournaments/sng-fourth");
    playTheSitAndGoAgain();
    EXPECT_EQ(server.journal().last(Link::Room, RoomRequest::LOGIN).i32(), 0);
    EXPECT_EQ(server.player().tableId != 0, true);
    EXPECT_EQ(ownTable().rules.serverPort, tier.port);

    eliminate(5);
    waitFor(textOf("ROOM.KNOCKOUT_RESULT_FAIL", 5));
    returnToTheHall();
}

// The banner that counts the players awaited belongs to its table: the next table, a cash one, shows none.
TEST_F(SngTable, TheWaitingBannerStaysBehindWhenThePlayerGoesOnToACashTable) {
    enterTier();
    EXPECT_TRUE(sees(ofType<KnockoutTip>()));
    eliminate(5);
    waitFor(textOf("ROOM.KNOCKOUT_RESULT_FAIL", 5));
    tap(textOf("ROOM.KNOCKOUT_RESULT_RETURN"));
    waitForScreen(ScreenNames::KNOCKOUT_HALL);
    advance(1s);
    sitAt({.rules = {.smallBlind = 100}, .opponents = {}});
    advance(1s);
    EXPECT_FALSE(sees(ofType<KnockoutTip>()));
    shot("tournaments/sng-then-cash");
}

TEST_F(SngTable, SecondPlacePlaysTheAnimatedFinishAndReturnLandsInTheHall) {
    enterTier();
    server.push(Link::Room, Packet(USER_OUT_K).i8(2).i64(15'000).i32(3).i32(0).i64(80));
    waitFor(ofType<NewKnockoutResult>());
    advance(3s);
    EXPECT_TRUE(sees(textOf("ROOM.KNOCKOUT_RESULT_RANKING", 2)));
    EXPECT_TRUE(sees(text(Localization::getText("COMMON.USER_CHIP", "15,000") + " + " +
                          Localization::getText("STORE.STORE_POPUP_VX_TEXT", 3))));
    EXPECT_TRUE(sees(picture("knockout_pop_up_reward_ranking_2")));
    shot("tournaments/sng-second");
    pressBack();
    advance(500ms);
    EXPECT_TRUE(sees(ofType<NewKnockoutResult>()));
    returnToTheHall();
}

// The match begins once its last seat is filled, and its first hand only then, so that nobody plays a hand
// short-handed or loses chips before the start.
TEST_F(SngTable, TheFirstHandIsDealtOnceTheTableIsFull) {
    enterTier();
    devserver::Table& table = ownTable();
    EXPECT_LT(table.playerCount(), table.rules.seats);
    // Nobody has a place before the start.
    EXPECT_TRUE(sees(textOf("ROOM.ROOM_INFO_MATCH_UNRANKED", "20", "40")));
    EXPECT_FALSE(sees(textOf("ROOM.ROOM_INFO_MATCH", "20", "40", "0")));
    shot("tournaments/sng-waiting");
    waitFor(textOf("ROOM.MATCH_START"));
    EXPECT_EQ(table.playerCount(), table.rules.seats);
    EXPECT_EQ(table.croupier().handNumber(), 0) << "no hand before the start";
    EXPECT_EQ(ownSeat()->chips, devserver::MatchOpening::MATCH_CHIPS);
    waitForOwnTurn();
    EXPECT_EQ(table.croupier().handNumber(), 1);
}

// A tournament's result at a sit-and-go asks for no prize of the tournament left before, blinds that no
// match has change nothing, and two results show one finish.
TEST_F(SngTable, ATournamentsResultOddBlindsAndASecondResultLeaveTheMatchAlone) {
    auto earlier = make<TournamentVO>();
    earlier->mid = 101;
    earlier->time = 1'700'000'000;
    model().setData(ModelKeys::ROOM_TOURNAMENT_DATA, earlier);
    enterTier();
    waitFor(textOf("ROOM.MATCH_START"));
    server.push(devserver::Link::Room,
                devserver::Packet(0x7005).i32(12).i64(0).i32(0).i32(0).string("").i32(0));
    server.push(devserver::Link::Room, devserver::Packet(0x7106).i64(-40));
    advance(1s);
    EXPECT_EQ(server.journal().count("match/reward"), 0);
    EXPECT_EQ(count(ofType<TournamentResult>()), 0);
    EXPECT_FALSE(screen().match().newSmallBlind);

    const devserver::Packet out = devserver::Packet(0x7105).i8(4).i64(0).i32(0).i32(0).i64(10);
    server.push(devserver::Link::Room, out);
    advance(500ms);
    server.push(devserver::Link::Room, out);
    advance(2s);
    EXPECT_EQ(count(ofType<Dialog>()), 1) << "one result";
}

// The last player left at the table wins the first prize, its chips, points, gold and experience, paid once
// and shown in the result.
TEST_F(SngTable, TheLastPlayerLeftWinsTheFirstPrizeOnce) {
    enterTier();
    const devserver::SngTier& tier = server.world().state.get<devserver::TournamentBook>().tiers[1];
    waitFor(textOf("ROOM.MATCH_START"));
    foldUntilBetweenHands();
    const qint64 before = server.player().money();
    const int experienceBefore = server.player().experience;
    const int pointsBefore = server.player().points();
    bustBots(0);
    waitFor(ofType<NewKnockoutResult>(), 30s);
    const devserver::MatchPrize won = tier.prizeOf(1);
    const qint64 prize = won.chips;
    EXPECT_EQ(server.player().points(), pointsBefore + won.points);
    EXPECT_GE(server.player().experience, experienceBefore + won.experience) << "the place's and the hands'";
    // A level that the hands' experience reaches pays its own chips.
    qint64 levelChips = 0;
    for (int level = devserver::levelOf(experienceBefore) + 1;
         level <= devserver::levelOf(server.player().experience); ++level)
        levelChips += devserver::levelUpChips(level);
    EXPECT_EQ(server.player().money(), before + prize + levelChips);
    advance(3s);
    EXPECT_TRUE(sees(textOf("ROOM.KNOCKOUT_RESULT_RANKING", 1)));
    EXPECT_TRUE(sees(text(Localization::getText("COMMON.USER_CHIP", Amount(prize)) + " + " +
                          Localization::getText("COMMON.USER_SCORE", won.points) + " + " +
                          Localization::getText("STORE.STORE_POPUP_VX_TEXT", won.mirrun))));
    advance(20s);
    EXPECT_EQ(server.player().money(), before + prize + levelChips) << "paid once";
    EXPECT_EQ(userData()->money(), server.player().money());
}

TEST_F(SngTable, TheTaskThatEnteringCompletesIsPaidWhenClaimed) {
    enterTier();
    const Ref<TaskVO> entered = TaskReporter::instance().task(TaskCounter::enterIntoKnockout);
    ASSERT_TRUE(entered);
    waitFor(text(Localization::getText("ACTIVITY.ACT_TASK_COMPLETE", entered->name) + entered->reward));
    const qint64 before = server.player().money();
    tap(textOf("ACTIVITY.ACTIVITY_BTN_GET_REWARD").within(ofType<TopTipView>()));
    waitUntil([&] { return server.journal().count("taskNew/reward") == 1; }, "the claim");
    advance(1s);
    EXPECT_EQ(server.player().money(), before + 5'000) << "the server saw the entry too";
    EXPECT_EQ(entered->status, TaskVO::STATUS_FINISHED);
}

// A match goes on without a player who has gone away: the seat is kept, its turns are folded at once, and a
// touch brings the player back into the hands, however long the absence.
TEST_F(SngTable, APlayerAwayKeepsTheSeatAndTheHandsGoOnWithoutHim) {
    enterTier();
    goAway();
    devserver::Table& table = ownTable();
    const int handsBefore = table.croupier().handNumber();
    advance(6min);
    shot("tournaments/sng-away");
    EXPECT_GE(table.croupier().handNumber(), handsBefore + 5) << "hands dealt while the player was away";
    ASSERT_EQ(server.player().tableId, table.id());
    EXPECT_TRUE(SeatManager::selfInSeat());
    EXPECT_TRUE(sees(textOf("ROOM.OPERATION_AWAY_IN_MATCH_TEXT")))
        << "the seat is kept to the match's end, and no time is counted down to a loss that never comes";

    tapAt(at(640, 360));
    advance(200ms);
    EXPECT_FALSE(sees(ofType<OperationTimeoutTip>()));
    EXPECT_FALSE(ownSeat()->isAway);
    act(Move::fold());
    EXPECT_FALSE(ownSeat()->isAway) << "the player's own move";
}

// A player who closes the game during a match does not hold it up: the house folds the seat on time and plays
// the match to its end, and the player, back, finds the place's prize in the balance and the match among
// those played.
TEST_F(SngTable, AMatchThatNobodyWatchesIsPlayedToItsEndAndPaid) {
    constexpr int LONGEST_MATCH_MINUTES = 180;
    enterTier();
    waitFor(textOf("ROOM.MATCH_START"));
    const devserver::Table& table = ownTable();
    const qint64 afterTheFee = server.player().money();
    logOut();
    for (int minute = 0; minute < LONGEST_MATCH_MINUTES && table.playerCount() > 1; ++minute)
        server.advance(1min);
    ASSERT_EQ(table.playerCount(), 1) << "played to its end";
    EXPECT_EQ(server.player().tableId, 0);
    const devserver::MatchResults& record = server.player().state.get<devserver::MatchRecord>().knockouts;
    EXPECT_EQ(record.entries, 1);
    EXPECT_GE(server.player().money(), afterTheFee + record.won) << "the place's prize, and a level's if any";

    logIn();
    EXPECT_EQ(userData()->money(), server.world().balance(server.player()));
    tap(picture("main_sng_btn_icon"));
    waitForScreen(ScreenNames::KNOCKOUT_HALL);
    advance(2s);
    EXPECT_TRUE(sees(textOf("MATCH.MATCH_TOTALENTRIES", QString("1"))));
    shot("tournaments/sng-played-out-hall");
}

// Standing up in a match ends it for the player, who is told the place and offered the next one.
TEST_F(SngTable, StandingUpInTheMatchEndsItWithThePlace) {
    enterTier();
    waitFor(textOf("ROOM.MATCH_START"));
    advance(1s);
    tap(picture("room-head-icon-stand"));
    answer("ROOM.LEAVE_MATCH_CONFIRM");
    waitFor(textOf("ROOM.KNOCKOUT_RESULT_FAIL", 5));
    EXPECT_FALSE(SeatManager::selfInSeat());
    tap(textOf("ROOM.KNOCKOUT_RESULT_RETURN"));
    waitForScreen(ScreenNames::KNOCKOUT_HALL);
}

// A link lost while the player is away leads back to the same seat, still away.
TEST_F(SngTable, ALinkLostWhileAwayLeadsBackToTheSameSeat) {
    enterTier();
    goAway();
    const int tableId = ownTable().id();
    loseTheTableLinkAndRetry();
    waitForTable();
    EXPECT_FALSE(sees(textOf("COMMON.CONNECT_ROOM_FAIL")));
    EXPECT_EQ(server.player().tableId, tableId);
    EXPECT_TRUE(SeatManager::selfInSeat());
    EXPECT_TRUE(OperationManager::selfAFK());

    const int handsBefore = ownTable().croupier().handNumber();
    advance(2min);
    EXPECT_GT(ownTable().croupier().handNumber(), handsBefore);
    tapAt(at(640, 360));
    act(Move::fold());
}

// A key renewed at a sit-and-go names the table at the match's own server, where playing again leads.
TEST_F(SngTable, AKeyRenewedAtTheTableKeepsTheMatchServerForTheNextMatch) {
    enterTier();
    const int port = ownTable().rules.serverPort;
    server.on(Link::Room, RoomRequest::LOGIN).reply(Packet(0x2002).i16(0x9001)).once();
    loseTheTableLinkAndRetry();
    waitUntil([this] { return server.journal().count("user/setmtkey") == 1; }, "the key's renewal");
    waitForTable();

    eliminate(4);
    waitFor(textOf("ROOM.KNOCKOUT_RESULT_FAIL", 4));
    const int logins = server.journal().count(Link::Room, RoomRequest::LOGIN);
    tap(textOf("ROOM.KNOCKOUT_RESULT_PALY_AGAIN"));
    waitUntil([&] { return server.journal().count(Link::Room, RoomRequest::LOGIN) > logins; },
              "the new login");
    waitForTable();
    EXPECT_FALSE(sees(textOf("COMMON.CONNECT_ROOM_FAIL")));
    ASSERT_NE(server.player().tableId, 0);
    EXPECT_EQ(ownTable().rules.serverPort, port);
}

// The same after the game has been sent to the background for a while.
TEST_F(SngTable, ComingBackFromTheBackgroundWhileAwayLeadsBackToTheSameSeat) {
    enterTier();
    goAway();
    const int tableId = ownTable().id();
    suspend();
    advance(1min);
    resume();
    waitUntil([this] { return server.journal().count(Link::Room, RoomRequest::LOGIN) == 2; },
              "the new login");
    waitForTable();
    EXPECT_FALSE(sees(textOf("COMMON.CONNECT_ROOM_FAIL")));
    EXPECT_EQ(server.player().tableId, tableId);
    waitUntil(&SeatManager::selfInSeat, "the player's seat");
    EXPECT_TRUE(OperationManager::selfAFK());
    tapAt(at(640, 360));
    act(Move::fold());
}

} // namespace

} // namespace cardora
