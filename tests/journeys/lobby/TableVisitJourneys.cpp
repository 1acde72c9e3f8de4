/*
 * Drives whole visits to a poker table and checks what the lobby shows when the player comes back.
 * Two journeys play against a staged server: one wins a hand, the other logs in with a table still
 * open. The rest skip the table: the fixture writes a visit's result into the model, dispatches
 * the room-to-lobby event and looks at what appears. Rating checks also move a frozen clock, so
 * each call builds on the date and the answers left by the calls before it.
 */
#include "domain/CookieKeys.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/ScreenNavEventNames.h"
#include "domain/UIEventNames.h"
#include "domain/room/UserPlayGameData.h"
#include "features/lobby/ranking/UserRanking.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "platform/core/Clock.h"
#include "platform/device/Device.h"
#include "tests/support/TableJourney.h"
#include "ui/popups/Dialog.h"
#include "ui/popups/MatchCountDialog.h"

#include <QDateTime>

namespace cardora {

namespace {

constexpr qint64 RATING_THRESHOLD = 10'000'000;
// The smallest win that brings up the prompt, since the threshold itself is expected not to:
// 10,000,000 stays silent, 10,000,001 asks.
constexpr qint64 BIG_WIN = RATING_THRESHOLD + 1;
constexpr auto RATING_PROMPT = "HALL.GO_TO_GRADE_PROMPT";

class TableVisit : public TableJourney {
public:
    // The result has to be in the model before the event goes out, because the event carries no
    // data here. With winnings of -1 the visit reads 100 before and 99 after.
    void returnWith(qint64 winnings, int hands = 0) {
        const UserPlayGameData visit{.userPlayGameCounts = hands,
                                     .userBeforeOwnMoney = 100,
                                     .userCurrentOwnMoney = 100 + winnings,
                                     .userOwnMoneyChange = winnings};
        model().setData(ModelKeys::ROOM_USER_PLAY_GAME_DATA, make<UserPlayGameData>(visit));
        context().dispatchEventWith(ScreenNavEventNames::GAME_ROOM_2_MAIN_PAGE);
        advance(0.5s);
    }

    /// Whether a return with these winnings, that many days on, asks for a rating.
    bool asksForRating(int daysLater, qint64 winnings = BIG_WIN) {
        // Days add up across calls, as each one freezes the clock relative to the current wall
        // time. Hands stay at 0, which keeps the match summary out of the rating checks.
        advance(0.5s);
        Clock::freeze(Clock::wallTime().addDays(daysLater));
        returnWith(winnings);
        return sees(textOf(RATING_PROMPT));
    }
};

} // namespace

TEST_F(TableVisit, PlayNowReachesATableAndAWinEndsInTheSummary) {
    // Aces hold against kings on a board that helps neither, so calling the all-in wins the
    // opponent's whole 3,000,000, the $3M the summary reports.
    server.stage({
        .opponents = {{.seat = 2, .chips = 3'000'000, .moves = {Move::allIn()}}},
        .deals = {{.player = "As Ac", .seats = {{2, "Kh Kd"}}, .board = "2h 7c 9d Js 3c"}},
    });
    enterLobby();
    advance(2s);
    tap(picture("main_playnow_btn_icon"));
    waitUntil(&SeatManager::selfInSeat, "the player's seat");
    callDown();
    // The hand must be over before the player stands up.
    waitUntil([] { return !SeatManager::selfInGame(); }, "the cleared table");
    tap(picture("room-head-icon-stand"));
    waitUntil([] { return !SeatManager::selfInSeat(); }, "the player to stand");
    askToLeave();
    waitForScreen(ScreenNames::MAIN_PAGE);

    waitFor(textOf("COMMON.USER_WIN_DESC", "$3M").within(ofType<MatchCountDialog>()));
    EXPECT_TRUE(sees(text("53M")));
    advance(0.5s);
    shot("lobby/visit-summary");
}

TEST_F(TableVisit, ALoginWithAnUnfinishedTableReturnsToItAndTheStripComesAfterwards) {
    const int unfinished = server.stage().id();
    // A second table makes the room login below meaningful: its id shows that the client chose the
    // unfinished one.
    server.stage();
    server.nextLogin("tid", unfinished);
    server.nextLogin("ip", QString(devserver::HOST));
    server.nextLogin("port", devserver::ROOM_PORT);
    cookieService().writeBoolean(CookieKeys::AUTO_SIT_DOWN, false);
    logIn();
    waitForTable();
    EXPECT_EQ(activeScreen(), ScreenNames::GAME_ROOM);
    EXPECT_EQ(server.journal().last(devserver::Link::Room, devserver::RoomRequest::LOGIN).i32(), unfinished);
    EXPECT_EQ(server.journal().count("table/quickIn"), 0);
    shot("lobby/returned-to-table");

    askToLeave();
    waitForScreen(ScreenNames::MAIN_PAGE);
    waitFor(picture("rank_icon1").within(ofType<UserRanking>()));
}

TEST_F(TableVisit, TheSummaryNeedsAHandNoLossAndThePlayersConsent) {
    logIn();
    int summaries = 0;
    context().removeEventListeners(UIEventNames::SHOW_MATCH_COUNTS_DIALOG);
    // A counter replaces the removed listeners, so requests for the summary are counted without
    // opening it.
    context().addEventListener(UIEventNames::SHOW_MATCH_COUNTS_DIALOG, {this, [&] { ++summaries; }});
    returnWith(0, 1);
    EXPECT_EQ(summaries, 1);

    // Each of these returns breaks one condition: a loss, no hands played, then the summary
    // switched off for this uid. Breaking even with one hand was enough above.
    returnWith(-1, 1);
    returnWith(5, 0);
    cookieService().writeBoolean(
        CookieKeys::forUser(CookieKeys::MATCK_COUNT_DIALOG_ON_OFF, userData()->uid()), false);
    returnWith(5, 1);
    EXPECT_EQ(summaries, 1);
}

TEST_F(TableVisit, ARatingIsAskedForThreeTimesAtMostAndThreeDaysApart) {
    logIn();
    EXPECT_FALSE(asksForRating(0, RATING_THRESHOLD));
    // Prompts fall on days 1, 4 and 7, with silent checks on days 3, 6 and 9; day 39 shows that
    // the limit of three outlasts the waiting time.
    for (int request = 0; request < 3; ++request) {
        ASSERT_TRUE(asksForRating(1)) << request;
        shot("lobby/rating");
        answer(RATING_PROMPT, "HALL.AFTER_SAY");
        EXPECT_FALSE(asksForRating(2));
    }
    EXPECT_FALSE(asksForRating(30));
}

TEST_F(TableVisit, RatingOrClosingEndsTheRequestsButAMissingPageDoesNot) {
    logIn();
    const Value ratingPage = userField("commentUrl");
    userData()->set("commentUrl", "");
    ASSERT_TRUE(asksForRating(0));
    answer(RATING_PROMPT, "HALL.NOW_GRADE");
    userData()->set("commentUrl", ratingPage);
    ASSERT_TRUE(asksForRating(3));
    answer(RATING_PROMPT, "HALL.NOW_GRADE");
    // One entry after two presses of the rate button: the first press opened nothing and left the
    // later request possible.
    EXPECT_EQ(device().openedUrls(), QStringList{ratingPage.toString()});
    EXPECT_FALSE(asksForRating(3));

    // Another uid is asked again on the same day, so the finished requests belong to the user, not
    // the device.
    userData()->set("uid", userData()->uid() + 1);
    ASSERT_TRUE(asksForRating(0));
    tap(named("close").within(ofType<Dialog>()));
    EXPECT_FALSE(asksForRating(3));
}

} // namespace cardora
