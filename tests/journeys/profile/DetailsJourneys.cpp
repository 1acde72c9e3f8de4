/*
 * Plays the details panel that the main page's photo opens: the player's records, the ways to
 * close it, the change of account and answers that fail or hold an odd best hand. Records are put
 * into the server's account first, and each opening of the panel asks for them anew. The journeys
 * therefore script an answer while the panel is closed, and the journal's count tells how often it
 * was opened.
 */
#include "devserver/features/ProfileState.h"
#include "domain/CommandEventNames.h"
#include "domain/CookieKeys.h"
#include "domain/ScreenNames.h"
#include "features/lobby/LoginOutPopUp.h"
#include "features/profile/details/BestPoker.h"
#include "features/profile/details/UserDetailsPage.h"
#include "features/settings/help/HelpPopUp.h"
#include "features/settings/help/HelpPopUpRatingSystemPage.h"
#include "features/tabletop/seats/SeatManager.h"
#include "framework/FrameworkContext.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

constexpr auto PHOTO = "main_user_image_cover";
constexpr auto RECORDS = "user/main";

class Details : public TableJourney {
public:
    // The tap also closes a panel that is out, so two calls in a row close and reopen it, which
    // loads the records again.
    void openPanel() {
        tap(picture(PHOTO));
        advance(0.6s);
    }

    [[nodiscard]] bool panelIsOut() const { return sees(ofType<UserDetailsPage>()); }

    void giveRecords(devserver::Account& account) {
        // 3 wins in 8 games make the 37.5% that the journeys look for.
        account.wins = 3;
        account.losses = 5;
        account.mostMoney = 80'000'000;
        account.biggestWin = 1'250'000;
        account.bestHand = "94e4d4c4b4a";
        auto& profile = account.state.get<devserver::ProfileState>();
        profile.gain(5);
        // Gained after 5, so this is the one that the newest-achievement row must show.
        profile.gain(13);
    }
};

} // namespace

TEST_F(Details, ThePhotoOpensTheRecordsAndEachWayOutClosesThePanel) {
    giveRecords(server.player());
    enterLobby();
    openPanel();
    ASSERT_TRUE(panelIsOut());
    EXPECT_TRUE(sees(text("37.5%")));
    EXPECT_TRUE(sees(text("80,000,000 chip")) && sees(text("1,250,000 chip")))
        << "each record of chips with its unit";
    EXPECT_TRUE(sees(ofType<BestPoker>()));
    EXPECT_TRUE(sees(picture("glory_13")) && sees(text("Thùng")));
    EXPECT_FALSE(sees(textOf("LOGIN.BEST_CARD_NONE")) || sees(textOf("LOGIN.NEWEST_ACHI_NONE")));
    EXPECT_EQ(server.journal().count(RECORDS), 1);
    shot("profile/details-panel");

    tap(picture("user-details-level-up"));
    waitFor(ofType<HelpPopUpRatingSystemPage>().within(ofType<HelpPopUp>()));
    advance(1s);
    shot("profile/details-level-help");
    // Looks again after each press, so that no press is left over to close the panel under the
    // help.
    while (sees(ofType<HelpPopUp>())) {
        pressBack();
        advance(0.5s);
    }
    ASSERT_TRUE(panelIsOut()) << "the back key closes the help over the panel, and the help alone";

    tapAt(at(1268, 300));
    EXPECT_FALSE(panelIsOut());
    openPanel();
    EXPECT_TRUE(panelIsOut()) << "one tap reopens it";
    pressBack();
    advance(0.5s);
    EXPECT_FALSE(panelIsOut());
    EXPECT_FALSE(sees(ofType<LoginOutPopUp>())) << "one press closes the panel alone";
    // With the panel gone, the next press does reach the main page and asks about leaving; one
    // more takes that question away.
    pressBack();
    waitFor(ofType<LoginOutPopUp>());
    pressBack();
    advance(0.5s);
    EXPECT_EQ(activeScreen(), ScreenNames::MAIN_PAGE);

    openPanel();
    server.stage();
    tap(picture("main_playnow_btn_icon"));
    waitUntil(&SeatManager::selfInSeat, "the player's seat");
    askToLeave();
    advance(0.5s);
    // The question on leaving the table does not have to come, so it is answered only if it is
    // there.
    if (sees(textOf("COMMON.CONFIRM")))
        tap(textOf("COMMON.CONFIRM"));
    waitForScreen(ScreenNames::MAIN_PAGE);
    // The panel was out when the table was entered and must not be found open on return.
    EXPECT_FALSE(panelIsOut());
    openPanel();
    EXPECT_TRUE(panelIsOut());
    // One for each opening: the first, after the tap outside, after the back key and after the
    // table.
    EXPECT_EQ(server.journal().count(RECORDS), 4);
}

TEST_F(Details, TheNextAccountSeesOnlyItsOwnRecords) {
    giveRecords(server.player());
    enterLobby();
    openPanel();
    ASSERT_TRUE(sees(text("37.5%")));
    const int uid = userData()->uid();

    context().dispatchEventWith(CommandEventNames::LOGOUT);
    advance(1s);
    // Set before the login, so the new account's records never arrive and anything shown of them
    // would be left from the last account.
    server.on(RECORDS).silence().once();
    cookieService().writeString(CookieKeys::ANDROID_MAC, "02:00:00:00:00:02");
    logIn();
    ASSERT_NE(userData()->uid(), uid);
    advance(1s);
    openPanel();
    EXPECT_FALSE(sees(text("37.5%")) || sees(text("80,000,000 chip")) || sees(picture("glory_13")));
    EXPECT_FALSE(sees(ofType<BestPoker>()));
    EXPECT_FALSE(sees(textOf("LOGIN.BEST_CARD_NONE")) || sees(textOf("LOGIN.NEWEST_ACHI_NONE")))
        << "nothing is said of records that have not come";
    EXPECT_TRUE(sees(text("0%")));
    shot("profile/details-waiting");
}

TEST_F(Details, ANewPlayersRowsSayThatNoBestHandAndNoAchievementAreYetRecorded) {
    enterLobby();
    openPanel();
    EXPECT_TRUE(sees(textOf("LOGIN.BEST_CARD_NONE")));
    EXPECT_TRUE(sees(textOf("LOGIN.NEWEST_ACHI_NONE")));
    shot("profile/details-of-a-new-player");
}

TEST_F(Details, AFailedReloadKeepsTheRecordsAndOddHandsHideTheRow) {
    giveRecords(server.player());
    enterLobby();
    openPanel();
    // Closes the panel, so that the refused answer meets the next opening; the records of the
    // first one must stay.
    openPanel();
    server.on(RECORDS).refuse().once();
    openPanel();
    EXPECT_TRUE(sees(text("37.5%")));
    EXPECT_TRUE(sees(textOf("COMMON.BAD_NETWORK")));

    // Each differs a little from the 11 characters that show a hand: one too short, one too long,
    // an empty one, and two of the right length with one character changed.
    for (const char* hand : {"94e4d4c4b4", "94e4d4c4b4a1", "", "95e4d4c4b4a", "94e4d4c4b41"}) {
        server.player().bestHand = hand;
        // The first call closes the panel and the second opens it with the hand just set.
        openPanel();
        openPanel();
        EXPECT_FALSE(sees(ofType<BestPoker>())) << hand;
        EXPECT_TRUE(sees(textOf("LOGIN.BEST_CARD_NONE"))) << hand;
    }
    shot("profile/details-without-a-best-hand");
}

} // namespace cardora
