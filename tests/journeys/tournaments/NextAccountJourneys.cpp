/*
 * Runs two accounts through one client, one after the other, and checks that nothing the first one
 * saw turns up for the second. Each test fills some tournament views as the first player, changes
 * the account through logInAsAnotherPlayer and opens the same views again. Before that second
 * visit the server answers that would fill the views are silenced, so rows, tiers or places that
 * still appear must be leftovers. The first visit asserts that there was something to leave
 * behind, since an empty view would prove nothing later.
 */
#include "devserver/features/TournamentBook.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ScreenNames.h"
#include "domain/match/TournamentVO.h"
#include "features/tournaments/bar/MatchBottom.h"
#include "features/tournaments/data/TournamentApplication.h"
#include "features/tournaments/detail/TournamentDetailsPopUp.h"
#include "features/tournaments/detail/TournamentUserItemRender.h"
#include "features/tournaments/mtt/tile/MTTListRender.h"
#include "features/tournaments/room/ranking/TournamentRankingItemRender.h"
#include "features/tournaments/sng/items/IntermediateItem.h"
#include "features/tournaments/sng/items/PrimaryItem.h"
#include "framework/FrameworkContext.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "tests/support/TableJourney.h"
#include "ui/effects/Juhua.h"
#include "ui/tabs/VerticalToggleSwitch.h"
#include "util/Formatter.h"

namespace cardora {

namespace {

using devserver::TournamentBook;

constexpr int FINISHED_RUN = 201;
constexpr int OPEN_RUN = 101;
constexpr Duration SETTLE = 3s;

/// One player uses the tournaments and logs out; the next, on another phone, sees none of it.
class TournamentsNextAccount : public TableJourney {
protected:
    void openHall(const char* button, const QString& screen) {
        tap(picture(button));
        waitForScreen(screen);
        advance(SETTLE);
    }

    // Ends in the lobby under another uid. The old uid has to be read before the logout, because
    // the assertion compares it with the one that the new login brings. A failed ASSERT here
    // leaves this helper alone, and the calling test runs on.
    void logInAsAnotherPlayer() {
        const QString before = userField("uid").toString();
        context().dispatchEventWith(CommandEventNames::LOGOUT);
        waitForScreen(ScreenNames::LOGIN_PAGE);
        // Written between the two logins, so that the second goes out with another device address;
        // with the old one the player could be the same again.
        cookieService().writeString(CookieKeys::ANDROID_MAC, "02:00:00:00:00:18");
        logIn();
        ASSERT_NE(userField("uid").toString(), before);
        enterLobby();
        advance(1500ms);
    }

    // Picks a tile by the mid of its record, since the list can hold several tiles of the same
    // type. A tile without a record does not match.
    [[nodiscard]] static Query tileOf(int mid) {
        return {"the tile of " + QString::number(mid), [mid](const DisplayObject& object) {
                    const auto* tile = dynamic_cast<const MTTListRender*>(&object);
                    return tile && tile->data() && tile->data()->mid == mid;
                }};
    }
};

TEST_F(TournamentsNextAccount, TheHallsShowNoneOfTheLastPlayersStandingTiersOrRows) {
    // The chips lie above 500,000, the most at which the first tier is marked, so the mark starts
    // on IntermediateItem. The points give the player place 1 in the bottom bar.
    server.hold({.chips = 600'000, .points = 1'000'000'000});
    enterLobby();
    advance(1500ms);
    openHall("main_sng_btn_icon", ScreenNames::KNOCKOUT_HALL);
    // Leaves the switch at index 1, tables of nine, so that its return to 0 for the next account
    // can be seen.
    tap(ofType<VerticalToggleSwitch>());
    advance(SETTLE);
    ASSERT_TRUE(find<IntermediateItem>()->isMarked());
    ASSERT_EQ(find<VerticalToggleSwitch>()->tabSelectedIndex(), 1);
    ASSERT_TRUE(sees(text("1").within(ofType<MatchBottom>())));
    pressBack();
    waitForScreen(ScreenNames::MAIN_PAGE);

    openHall("main_mtt_btn_icon", ScreenNames::MTTHall);
    tap(textOf("MTTHALL.MTTHALL_OVER_LIST"));
    advance(SETTLE);
    tap(tileOf(FINISHED_RUN));
    waitFor(ofType<TournamentUserItemRender>());
    // Kept for the comparison with the pop-up that the next account opens for the same run.
    const auto firstDetails = find<TournamentDetailsPopUp>();

    // The logout comes with the details still open over the hall.
    logInAsAnotherPlayer();
    // 100,000 is below the second tier's bound, so the mark has to move to PrimaryItem.
    userData()->setMoney(100'000);
    // One list request goes unanswered, which leaves the first visit to the hall without tiers of
    // its own. The point rank stays silent for the rest of the test, so the bar has to show a dash
    // for the place.
    server.on("sng/sngList").silence().once();
    server.on("match/matchPointRank").silence();
    openHall("main_sng_btn_icon", ScreenNames::KNOCKOUT_HALL);
    EXPECT_EQ(count(ofType<ItemBase>()), 0) << "no tiers of the last list";
    EXPECT_EQ(find<VerticalToggleSwitch>()->tabSelectedIndex(), 0) << "tables of five again";
    EXPECT_TRUE(sees(textOf("KNOCKOUT.KNOCKOUT_TITLE", 5)));
    EXPECT_FALSE(sees(text("1").within(ofType<MatchBottom>())));
    EXPECT_TRUE(sees(text("-").within(ofType<MatchBottom>())));
    shot("tournaments/next-account-sng");
    pressBack();
    waitForScreen(ScreenNames::MAIN_PAGE);

    // The silence covered one request, so this visit gets its list and the tiers can be checked
    // against the new balance.
    openHall("main_sng_btn_icon", ScreenNames::KNOCKOUT_HALL);
    EXPECT_TRUE(find<PrimaryItem>()->isMarked()) << "the mark follows the new balance";
    EXPECT_FALSE(find<IntermediateItem>()->isMarked());
    // Index 1 is the second tier at tables of five; the same tier at tables of nine stands four
    // places further on, at index 5. A seat choice left from the last player would show that other
    // prize.
    EXPECT_TRUE(textsIn(ofType<IntermediateItem>())
                    .contains(Amount(
                        server.world().state.get<devserver::TournamentBook>().tiers[1].prizeOf(1).chips)))
        << "the tier at five seats";
    pressBack();
    waitForScreen(ScreenNames::MAIN_PAGE);

    // Without this answer the details pop-up has no rows of its own to show, and its spinner keeps
    // turning.
    server.on("match/rank").silence();
    openHall("main_mtt_btn_icon", ScreenNames::MTTHall);
    EXPECT_FALSE(sees(text("42").within(ofType<MatchBottom>())));
    tap(textOf("MTTHALL.MTTHALL_OVER_LIST"));
    advance(SETTLE);
    tap(tileOf(FINISHED_RUN));
    waitFor(ofType<TournamentDetailsPopUp>());
    advance(SETTLE);
    EXPECT_NE(find<TournamentDetailsPopUp>(), firstDetails) << "a pop-up of its own";
    EXPECT_EQ(count(ofType<TournamentUserItemRender>()), 0) << "none of the last player's rows";
    EXPECT_TRUE(sees(ofType<Juhua>().within(ofType<TournamentDetailsPopUp>())));
}

TEST_F(TournamentsNextAccount, TheDrawerAtTheNextTournamentTableListsNoneOfTheLastRows) {
    // Used for both accounts. Each call moves the start to six minutes from the present, because
    // the clock has run on since the call before, and the application carries that same start. It
    // returns once the ranking button is there to be tapped.
    const auto enterRun = [this] {
        auto& book = server.world().state.get<TournamentBook>();
        book.run(OPEN_RUN)->start = server.world().scheduler.now() + std::chrono::minutes(6);
        context().dispatchEventWith(
            CommandEventNames::MATCH_HALL_APPLY_TOURNAMENT,
            TournamentApplication{OPEN_RUN, server.world().calendar.unixTime(book.run(OPEN_RUN)->start),
                                  TournamentApplication::NO_CHOICE, "false"});
        waitForScreen(ScreenNames::GAME_ROOM);
        waitForTable();
        waitFor(picture("tournament-ranking-side-btn-icon"));
    };
    enterLobby();
    advance(1500ms);
    enterRun();
    tap(picture("tournament-ranking-side-btn-icon"));
    advance(1s);
    // Rows must exist here, or finding none after the change of account would prove nothing.
    ASSERT_GE(count(ofType<TournamentRankingItemRender>()), 4);
    tap(picture("tournament-ranking-side-btn-icon"));
    advance(1s);

    // Logged out at the table, with the drawer shut over its rows.
    logInAsAnotherPlayer();
    // The drawer gets no fresh rows for the second account, so a row in it could come from the
    // first one alone.
    server.on("match/detail").silence();
    enterRun();
    EXPECT_FALSE(sees(textOf("HALL.TOURNAMENT_RANKING_TITLE"))) << "the drawer starts closed";
    tap(picture("tournament-ranking-side-btn-icon"));
    advance(1s);
    EXPECT_TRUE(sees(textOf("HALL.TOURNAMENT_RANKING_TITLE")));
    EXPECT_EQ(count(ofType<TournamentRankingItemRender>()), 0) << "none of the last player's rows";
    shot("tournaments/next-account-drawer");
}

} // namespace

} // namespace cardora
