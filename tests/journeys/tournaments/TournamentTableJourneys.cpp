/*
 * Plays tournament runs against the development server in `server`, then holds what the screens
 * show against the server's own state and its journal of requests. A journey usually goes in
 * through `enterRun`, and then either pushes room packets by hand or lets `runs` play on to the
 * start and through a change of table. A run ends for the player by a pushed result or by busting
 * the bots, which pays the real prize. The client's model outlives a login, so several journeys
 * end by logging in another guest and looking for anything left behind.
 */
#include "devserver/features/TournamentBook.h"
#include "devserver/room/Table.h"
#include "devserver/room/TablePackets.h"
#include "devserver/wire/Commands.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/match/TournamentVO.h"
#include "domain/room/LoginSuccData.h"
#include "features/table/GameRoomScreen.h"
#include "features/table/flow/MatchState.h"
#include "features/tournaments/mtt/tile/MTTHeadItem.h"
#include "features/tournaments/mtt/tile/MTTListRender.h"
#include "features/tournaments/result/NewKnockoutResult.h"
#include "features/tournaments/result/TournamentResult.h"
#include "features/tournaments/room/TournamentTip.h"
#include "features/tournaments/room/ranking/TournamentRanking.h"
#include "features/tournaments/room/ranking/TournamentRankingItemRender.h"
#include "framework/FrameworkContext.h"
#include "framework/FrameworkEventTypes.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "tests/support/TableJourney.h"
#include "tests/support/TournamentRuns.h"
#include "ui/inputs/AccountTextInput.h"
#include "ui/popups/Dialog.h"

#include <functional>

namespace cardora {

namespace {

using devserver::Link;
using devserver::Packet;
using devserver::TournamentBook;

// The body is the new small blind as one 64-bit number. The tip shows it with its double, so 40
// reads as 40 and 80.
constexpr int BLIND_CHANGE_T = 0x7001;
// The place comes first and takes 32 bits. The sit-and-go's result, 0x7105, sends its place in 8
// bits, so the two bodies cannot be exchanged.
constexpr int USER_OUT_T = 0x7005;
// The tables of this run carry the same number in `rules.level`, by which `standingOfRun` finds
// them.
constexpr int RUN = 101;

/// A player who signs up on the main page for a tournament whose entry is open, and is led to its table.
class TournamentTable : public TableJourney {
protected:
    TournamentRuns runs{*this};

    // The run is made free in the server's book before the player goes in, so the entry already
    // meets it that way. The default of six minutes leaves a countdown to look at; journeys that
    // need the run's hands pass one minute. The run `mid` must be in the book, as the pointer is
    // used unchecked.
    void enterRun(std::chrono::minutes startsIn = std::chrono::minutes(6), int mid = RUN) {
        server.world().state.get<TournamentBook>().run(mid)->kind = devserver::ScheduledRun::FREE;
        runs.enter(mid, startsIn);
    }

    /// The player's place among everybody still in the run, by chips, and their number, as the stand-in has
    /// it.
    [[nodiscard]] QString standingOfRun() {
        // The player must be seated, since the seat is used without a check. With 2,000 chips
        // among stacks of 3,000, 2,000, 2,000 and 1,000, one stack is ahead and four are counted,
        // which gives "2/4".
        int players = 0;
        int ahead = 0;
        const devserver::Chips own = ownTable().seatOf(server.player().uid)->chips;
        for (const auto& table : server.world().tables()) {
            // Closed tables are passed over so that their seats do not swell the count. The level
            // is compared with RUN, so this helper does not serve a run entered under another
            // number.
            if (table->rules.level != RUN || table->isClosed)
                continue;
            for (const devserver::Seat* seat : table->seats()) {
                ++players;
                // Strictly more chips are needed to be ahead, so equal stacks share the better
                // place and the player's own seat never counts against him.
                ahead += seat->chips > own ? 1 : 0;
            }
        }
        return QString::number(ahead + 1) + "/" + QString::number(players);
    }

    void logInAsAnotherPlayer() {
        // Taken before the logout, while the field still belongs to the account that leaves.
        const QString before = userField("uid").toString();
        context().dispatchEventWith(CommandEventNames::LOGOUT);
        logInOnAnotherPhone("02:00:00:00:00:19", before);
    }

    /// From the login page, as a guest of another phone than the player `before`'s.
    void logInOnAnotherPhone(const QString& mac, const QString& before) {
        waitForScreen(ScreenNames::LOGIN_PAGE);
        // Written before the login, so that the guest login finds another phone. The assertion
        // below proves that the account really changed; without that, the checks for leftovers
        // would be looking at the same player.
        cookieService().writeString(CookieKeys::ANDROID_MAC, mac);
        logIn();
        ASSERT_NE(userField("uid").toString(), before);
        enterLobby();
        // Leaves time for a late popup to appear, so that the callers' checks for its absence mean
        // something.
        advance(3s);
    }

    // Suits places below the podium: second place brings `NewKnockoutResult` instead, and the wait
    // at the end would run out. A prize is put in the book before the push, because the client
    // asks for the reward once the result arrives. An empty `prize` leaves the book as it was.
    void finish(int place, const QString& prize = {}) {
        if (!prize.isEmpty())
            server.world().state.get<TournamentBook>().prize =
                devserver::TournamentPrize{.desc = "1M Chip", .goods = prize};
        server.push(Link::Room, Packet(USER_OUT_T).i32(place).i64(0).i32(0).i32(0).string("").i32(0));
        waitFor(ofType<TournamentResult>());
    }
};

TEST_F(TournamentTable, TheBannerCountsDownAndTheStartTimeNamesTheRun) {
    enterRun();
    EXPECT_EQ(screen().loginSuccData()->roomType, LoginSuccData::ROOM_TYPE_TOURNAMENT);
    EXPECT_EQ(server.journal().last("match/applyNewW").integer("mid"), RUN);
    waitFor(ofType<TournamentTip>());
    // A second may pass between the entry and this check, so both readings of the clock are right.
    EXPECT_TRUE(sees(textOf("ROOM.TOURNAMENT_START_TIME_TIP", "06:00")) ||
                sees(textOf("ROOM.TOURNAMENT_START_TIME_TIP", "05:59")));
    const TournamentData entry = model().getData(ModelKeys::ROOM_TOURNAMENT_DATA);
    // Stops the test here if the model holds another alternative, as `std::get` would throw on it.
    ASSERT_TRUE(std::holds_alternative<Ref<TournamentVO>>(entry));
    EXPECT_EQ(std::get<Ref<TournamentVO>>(entry)->mid, RUN);
    EXPECT_FALSE(sees(textOf("COMMON.ENTER_MATCH_ROOM_TIP_WHILE_PLAYING", QString())));
    shot("tournaments/tournament-table-countdown");
}

// The first hand of the run is dealt on a board that no countdown lies across.
TEST_F(TournamentTable, TheCountdownGoesWithTheRunsFirstHand) {
    enterRun(std::chrono::minutes(1));
    waitFor(ofType<TournamentTip>());
    // Data already in the model would end the next wait at once. Once it is cleared, the wait can
    // end only on data set afterwards.
    model().clearData(ModelKeys::ROOM_GAME_START_DATA);
    waitUntil([this] { return model().hasData(ModelKeys::ROOM_GAME_START_DATA); }, "the first hand", 2min);
    advance(1s);
    EXPECT_FALSE(sees(ofType<TournamentTip>()));
    shot("tournaments/first-hand-of-the-run");
}

// Pushes that cannot belong to the table leave it playing: a sit-and-go's result, a result whose reward text
// has no room for its closing zero, blinds and a start that no match has. Two results that come together
// show one finish and ask for one prize.
TEST_F(TournamentTable, OddPushesLeaveTheTablePlayingAndOneResultShowsOnce) {
    enterRun();
    waitFor(ofType<TournamentTip>());
    const auto rewards = [this] { return server.journal().count("match/reward"); };
    struct Case {
        const char* name;
        Packet packet;
    };
    // The second body has a bare 0 where `string("")` would stand. The fourth fills six of the
    // eight bytes that a blind takes. The start of -1 leaves no trace that the loop checks; the
    // drawer's request after the loop shows whether it took hold.
    const std::vector<Case> odd{
        {"a sit-and-go's result", Packet(0x7105).i8(1).i64(100).i32(0).i32(0).i64(0)},
        {"a reward of no length", Packet(USER_OUT_T).i32(12).i64(0).i32(0).i32(0).i32(0).i32(0)},
        {"blinds of -40", Packet(BLIND_CHANGE_T).i64(-40)},
        {"blinds of 0 in six bytes", Packet(BLIND_CHANGE_T).i32(0).i16(0)},
        {"a start of -1", Packet(0x700E).i64(-1)},
    };
    for (const Case& each : odd) {
        SCOPED_TRACE(each.name);
        server.push(Link::Room, each.packet);
        advance(1s);
        EXPECT_EQ(count(ofType<NewKnockoutResult>()), 0);
        EXPECT_EQ(count(ofType<TournamentResult>()), 0);
        EXPECT_EQ(rewards(), 0);
        EXPECT_FALSE(screen().match().newSmallBlind);
        EXPECT_FALSE(screen().match().hasResult);
    }
    // Opening the drawer makes the client send the start time it holds for the run, which must
    // still equal the one in the server's book. The second tap shuts the drawer again before the
    // results are pushed.
    tap(picture("tournament-ranking-side-btn-icon"));
    advance(1s);
    EXPECT_EQ(server.journal().last("match/detail").number("time"),
              server.world().calendar.unixTime(server.world().state.get<TournamentBook>().run(RUN)->start))
        << "the start that the table had";
    tap(picture("tournament-ranking-side-btn-icon"));
    advance(1s);

    // The loop has shown that no reward was asked for so far, so a count of 1 at the end belongs
    // to these two pushes. The two seconds after the first result give a second one time to show.
    const Packet out = Packet(USER_OUT_T).i32(12).i64(0).i32(0).i32(0).string("").i32(0);
    server.push(Link::Room, out);
    advance(500ms);
    server.push(Link::Room, out);
    waitFor(ofType<TournamentResult>());
    advance(2s);
    EXPECT_EQ(count(ofType<TournamentResult>()), 1);
    EXPECT_EQ(rewards(), 1);
}

TEST_F(TournamentTable, TheDrawerListsThePlayersOfTheRunAtEachOpening) {
    enterRun();
    waitFor(picture("tournament-ranking-side-btn-icon"));
    EXPECT_FALSE(sees(textOf("HALL.TOURNAMENT_RANKING_TITLE")));
    tap(picture("tournament-ranking-side-btn-icon"));
    advance(1s);
    EXPECT_TRUE(sees(textOf("HALL.TOURNAMENT_RANKING_TITLE")));
    EXPECT_EQ(server.journal().last("match/detail").integer("mid"), RUN);
    EXPECT_GE(count(ofType<TournamentRankingItemRender>()), 4);
    EXPECT_TRUE(sees(text("01")));
    EXPECT_TRUE(sees(text("04")));
    shot("tournaments/drawer");

    tap(picture("tournament-ranking-side-btn-icon"));
    advance(1s);
    EXPECT_FALSE(sees(textOf("HALL.TOURNAMENT_RANKING_TITLE")));
    // Counted while the drawer is shut, so the one request more can come only from the opening
    // that follows.
    const int asked = server.journal().count("match/detail");
    tap(picture("tournament-ranking-side-btn-icon"));
    advance(1s);
    EXPECT_EQ(server.journal().count("match/detail"), asked + 1);
}

// The run's standing counts every table's players; a switch shows the table that the player now sits at, as
// the run stands, and the table binds its keys anew behind it.
TEST_F(TournamentTable, ABlindRiseMidHandAndATableSwitchStillDealTheNextHandAtTheNewBlind) {
    enterRun(std::chrono::minutes(1));
    runs.playUntilStarted();
    // Both sides are read anew at each try, because the stacks keep changing while hands are
    // played.
    waitUntil([this] { return screen().match().userRanking == standingOfRun(); }, "the run's standing");
    // The part after the slash is the number of players: "3/14" gives 14. More than this table
    // seats means that the other table is counted too.
    EXPECT_GT(screen().match().userRanking.section('/', 1).toInt(), ownTable().playerCount())
        << "the players of both tables";
    // The push has to fall within a hand, as the journey is about a rise that must wait for the
    // next one.
    waitUntil([] { return model().hasData(ModelKeys::ROOM_GAME_START_DATA); }, "a hand", 60s);
    server.push(Link::Room, Packet(BLIND_CHANGE_T).i64(40));
    waitFor(text(Localization::getText("ROOM.BLIND_CHANG", "40", "80")));
    EXPECT_EQ(screen().loginSuccData()->smallBlind, 20);
    runs.moveToTheOtherTable();
    EXPECT_EQ(screen().loginSuccData()->smallBlind, 20) << "the rise waits for the next hand";
    EXPECT_EQ(ownTable().playerCount(), 9);
    waitUntil([this] { return screen().match().userRanking == standingOfRun(); },
              "the standing at the new table");
    // After the move the nine players at this table are the whole run, so the table left behind no
    // longer counts.
    EXPECT_TRUE(screen().match().userRanking.endsWith("/9"));
    EXPECT_TRUE(screen().match().isMatchStart);
    EXPECT_FALSE(sees(ofType<TournamentTip>())) << "no countdown for a run that has begun";
    EXPECT_TRUE(sees(textOf("ROOM.ROOM_INFO_MATCH", "20", "40", screen().match().userRanking)));
    advance(1s);
    shot("tournaments/blind-rise-switch");

    const auto isNextHand = [this] { return screen().loginSuccData()->smallBlind == 40; };
    // The wait ends for either of two reasons, so the blind is looked at again before folding:
    // once the next hand has begun, it may not be the player's turn.
    while (!isNextHand()) {
        waitUntil([&] { return isOwnTurn() || isNextHand(); }, "a turn or the next hand", 120s);
        if (!isNextHand())
            act(Move::fold());
    }
    EXPECT_TRUE(sees(textOf("ROOM.ROOM_INFO_MATCH", "40", "80", screen().match().userRanking)));
    waitForOwnTurn();
}

// The run's last player wins it: the result shows, the end follows, and the last table closes for the hall.
TEST_F(TournamentTable, ASmallRunPlaysToItsEndThroughATableCloseAndTheNextAccountFindsNoneOfIt) {
    enterRun(std::chrono::minutes(1));
    runs.playUntilStarted();
    runs.moveToTheOtherTable();
    foldUntilBetweenHands();
    // Kept now, because the table is looked up by this number after it has closed and the player
    // has left it.
    const int finalTable = server.player().tableId;
    const qint64 before = server.player().money();
    bustBots(0);
    waitFor(ofType<NewKnockoutResult>(), 30s);
    EXPECT_EQ(server.player().money(),
              before + server.world().state.get<TournamentBook>().run(RUN)->prizeOf(1))
        << "the winner's prize";
    EXPECT_TRUE(server.world().state.get<TournamentBook>().run(RUN)->isEnd);
    EXPECT_EQ(server.world().state.get<TournamentBook>().run(RUN)->leaders.front(), server.player().uid);
    EXPECT_EQ(activeScreen(), ScreenNames::GAME_ROOM);
    advance(3s);
    shot("tournaments/run-won");

    // The screen changes without a tap: the closing table itself sends the winner away.
    waitUntil([this] { return activeScreen() != ScreenNames::GAME_ROOM; }, "the close", 30s);
    EXPECT_TRUE(server.world().table(finalTable)->isClosed);
    advance(1s);
    EXPECT_FALSE(sees(ofType<NewKnockoutResult>())) << "the result goes with its table";
    shot("tournaments/run-won-hall");
    EXPECT_EQ(userData()->money(), server.player().money()) << "the prize is shown";
    // The next account comes at once, while the tournament hall is still on its way in: the hall asks nothing
    // in the name of the account that has left.
    logInAsAnotherPlayer();
    EXPECT_FALSE(sees(ofType<NewKnockoutResult>()));
    EXPECT_FALSE(sees(ofType<TournamentResult>()));
    EXPECT_FALSE(sees(textOf("HALL.TOURNAMENT_SWITCH_TABLE_TIP")));
    EXPECT_FALSE(model().hasData(ModelKeys::ROOM_TOURNAMENT_DATA)) << "a run named for the next account";
}

// The run just won is among the finished ones, its podium within its tile.
TEST_F(TournamentTable, AWonRunShowsItsPodiumInItsFinishedTile) {
    enterRun(std::chrono::minutes(1));
    runs.playUntilStarted();
    runs.moveToTheOtherTable();
    foldUntilBetweenHands();
    bustBots(0);
    waitFor(ofType<NewKnockoutResult>(), 30s);
    waitUntil([this] { return activeScreen() == ScreenNames::MTTHall; }, "the hall", 30s);
    advance(2s);
    tap(textOf("MTTHALL.MTTHALL_OVER_LIST"));
    advance(1s);
    // Matches the tile by its run, so that podiums of other finished runs are not counted. A
    // render may hold no data, hence the check before `mid` is read.
    const Query tile{"the run's tile", [](const DisplayObject& object) {
                         const auto* render = dynamic_cast<const MTTListRender*>(&object);
                         return render && render->data() && render->data()->mid == RUN;
                     }};
    const auto heads = findAll(ofType<MTTHeadItem>().within(tile));
    ASSERT_EQ(heads.size(), 3u);
    // Both rectangles are taken on the stage, which makes the tile and the heads nested in it
    // comparable.
    const QRectF bounds = find(tile)->stageBounds();
    for (const auto& head : heads)
        EXPECT_TRUE(bounds.contains(head->stageBounds()));
    shot("tournaments/run-finished-tile");
}

// A server stop or a login elsewhere in the middle of a run ends the login as a logout does: the next
// account, at a run of its own, finds none of the last one's hall rows, drawer rows, standing or results.
TEST_F(TournamentTable, AServerStopOrALoginElsewhereDuringARunLeavesTheNextAccountNoneOfIt) {
    struct Ending {
        const char* name;
        std::function<void()> end;
    };
    const std::vector<Ending> endings{
        {"a server stop",
         [this] {
             context().dispatchEventWith(FrameworkEventTypes::SERVER_STOP, QString("Máy chủ đang bảo trì"));
             waitForScreen(ScreenNames::LOGIN_PAGE);
             tap(textOf("COMMON.CONFIRM"));
         }},
        {"a login elsewhere",
         [this] {
             server.push(
                 Link::Room,
                 Packet(devserver::RoomMessage::LOGIN_REFUSED).i16(devserver::Refusal::LOGGED_IN_ELSEWHERE));
             waitFor(textOf("COMMON.DOUBLE_LOGIN_ERROR"));
             find<Dialog>()->close();
             // Said again over the login screen.
             waitForScreen(ScreenNames::LOGIN_PAGE);
             waitFor(textOf("COMMON.DOUBLE_LOGIN_ERROR").within(ofType<Dialog>()));
             tap(textOf("COMMON.CONFIRM"));
         }},
    };
    // Names what the model still holds: both give "hall rows drawer rows", the second alone
    // "drawer rows", and nothing gives "", as `simplified` drops the spare space.
    const auto held = [] {
        return QStringList{model().hasData(ModelKeys::MTT_HALL_CURRENT_MATCH_DATA) ? "hall rows" : "",
                           model().hasData(ModelKeys::TOURNAMENT_USER_DATA) ? "drawer rows" : ""}
            .join(' ')
            .simplified();
    };
    enterLobby();
    advance(1500ms);
    int mid = RUN;
    // Each round starts on the main page, where the login at the end of the round before leaves
    // the next account. The hall is visited first to fill its rows; otherwise their absence after
    // the ending would prove nothing.
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        tap(picture("main_mtt_btn_icon"));
        waitForScreen(ScreenNames::MTTHall);
        advance(3s);
        pressBack();
        waitForScreen(ScreenNames::MAIN_PAGE);
        enterRun(std::chrono::minutes(1), mid);
        EXPECT_EQ(screen().match().userRanking, "0") << "no standing before the player's own";
        runs.playUntilStarted();
        waitUntil([this] { return screen().match().userRanking.contains('/'); }, "the standing");
        tap(picture("tournament-ranking-side-btn-icon"));
        advance(1s);
        ASSERT_GE(count(ofType<TournamentRankingItemRender>()), 4);
        // A run ends once for the player: on the podium in the first ending, below it in the second.
        const bool isOnThePodium = mid == RUN;
        // Second place shows the podium's result and twelfth the plain one, so the two rounds
        // together cover both views.
        server.push(Link::Room,
                    Packet(USER_OUT_T).i32(isOnThePodium ? 2 : 12).i64(0).i32(0).i32(0).string("").i32(0));
        if (isOnThePodium)
            waitFor(ofType<NewKnockoutResult>());
        else
            waitFor(ofType<TournamentResult>());
        // Both kinds of data must be there before the ending, or the empty answer after it would
        // say nothing.
        ASSERT_EQ(held(), "hall rows drawer rows");

        const QString before = userField("uid").toString();
        ending.end();
        waitForScreen(ScreenNames::LOGIN_PAGE);
        EXPECT_EQ(held(), "");
        // Gives each round its own phone: run 101 ends the address in 1a, run 102 in 1b. Neither
        // is the one that `logInAsAnotherPlayer` uses.
        logInOnAnotherPhone(QString("02:00:00:00:00:%1").arg(mid - RUN + 0x1A, 2, 16, QChar('0')), before);
        EXPECT_FALSE(sees(ofType<NewKnockoutResult>()));
        EXPECT_FALSE(sees(ofType<TournamentResult>()));
        EXPECT_EQ(held(), "");
        ++mid;
    }
}

TEST_F(TournamentTable, TwelfthPlaceHearsTheSorryLinesAndTheBackKeyLeavesThemOpen) {
    enterRun();
    finish(12);
    EXPECT_TRUE(sees(textOf("ROOM.VERY_SORRY", 12)));
    shot("tournaments/result-twelfth");
    pressBack();
    advance(1s);
    EXPECT_TRUE(sees(ofType<TournamentResult>()));

    // The result is still open at the logout, so this shows that it goes with its account.
    logInAsAnotherPlayer();
    EXPECT_FALSE(sees(ofType<TournamentResult>()));
}

TEST_F(TournamentTable, AGoodsPrizeAsksWhereToSendItAndSendsOnlyAFullForm) {
    enterRun();
    finish(5, QString::fromUtf8("Điện thoại"));
    EXPECT_TRUE(sees(textOf("ROOM.CONGRATULATION", 5)));
    // Sent with both fields empty: nothing may reach the server, and the form has to stay open to
    // be filled in.
    tap(textOf("COMMON.SUBMIT"));
    advance(500ms);
    EXPECT_EQ(server.journal().count("match/email"), 0);
    EXPECT_FALSE(findAll(ofType<AccountTextInput>()).empty());
    shot("tournaments/result-form-marked");

    // Each field is found by the hint it shows, and then takes the typed text.
    tap(textOf("ROOM.TOURNAMENT_RESULT_PHONE_TIP"));
    type("0901234567");
    tap(textOf("ROOM.TOURNAMENT_RESULT_EMAIL_TIP"));
    type("an@cardora.example");
    tap(textOf("COMMON.SUBMIT"));
    waitForNo(ofType<TournamentResult>());
    EXPECT_EQ(server.journal().last("match/email").text("tel"), "0901234567");
    EXPECT_EQ(server.journal().last("match/email").integer("mid"), RUN);
}

} // namespace

} // namespace cardora
