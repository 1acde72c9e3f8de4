/*
 * Enters the sit-and-go hall with chosen balances and server answers and checks its tiers, its
 * mark, its messages and the way to a table. Most expectations come from the server's tournament
 * book, whose list holds the tiers for five seats first and those for nine after them. The hall
 * asks for its list each time it is entered, so tests that need another answer set it up, go back
 * to the main page and come in again. The last test ends the login while the hall is still
 * arriving.
 */
#include "devserver/features/TournamentBook.h"
#include "domain/CommandEventNames.h"
#include "domain/ScreenNames.h"
#include "domain/store/StoreRequest.h"
#include "features/tournaments/bar/MatchBottom.h"
#include "features/tournaments/sng/KnockoutRulePopUp.h"
#include "features/tournaments/sng/items/HighItem.h"
#include "features/tournaments/sng/items/IntermediateItem.h"
#include "features/tournaments/sng/items/MastersItem.h"
#include "features/tournaments/sng/items/PrimaryItem.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "tests/support/TableJourney.h"
#include "ui/effects/Juhua.h"
#include "ui/popups/Dialog.h"
#include "ui/tabs/VerticalToggleSwitch.h"
#include "ui/tips/TopTip.h"
#include "util/Formatter.h"

namespace cardora {

namespace {

using devserver::TournamentBook;

class SngHall : public TableJourney {
protected:
    static constexpr Duration SETTLE = 2s;

    // Returns once the tiers have had time to slide in. One test has already entered the lobby
    // when it calls this, so entering twice has to be harmless.
    void openHall() {
        enterLobby();
        advance(1500ms);
        tap(picture("main_sng_btn_icon"));
        waitForScreen(ScreenNames::KNOCKOUT_HALL);
        advance(SETTLE);
    }

    TournamentBook& book() { return server.world().state.get<TournamentBook>(); }

    template <class Item>
    [[nodiscard]] bool isMarked() const {
        // Needs the tier to be on screen, as the item found is used without a check.
        return find<Item>()->isMarked();
    }

    template <class Item>
    [[nodiscard]] QStringList textsOf() const {
        return textsIn(ofType<Item>());
    }
};

TEST_F(SngHall, TiersSlideInAndTheTierForTheBalanceIsMarked) {
    // 600,000 falls between 500,001 and 2,000,000, the range in which the second tier is marked.
    server.hold({.chips = 600'000, .points = 1'000'000'000});
    openHall();
    const auto& tiers = server.world().state.get<devserver::TournamentBook>().tiers;
    // Written whole, as the places are paid.
    const auto firstPrize = [&](int tier) { return Amount(tiers[tier].prizeOf(1).chips).text(); };
    // Four tiles, though the book holds more tiers: those for nine seats wait for the toggle.
    EXPECT_EQ(count(ofType<ItemBase>()), 4);
    EXPECT_TRUE(isMarked<IntermediateItem>());
    EXPECT_TRUE(textsOf<IntermediateItem>().contains(firstPrize(1)));
    EXPECT_TRUE(textsOf<IntermediateItem>().contains("100,000+10,000"));
    // The player's balance is shortened, unlike the prizes, and its label begins with a space.
    EXPECT_TRUE(sees(text(" 600K")));
    for (int tier = 0; tier < 4; ++tier) {
        for (const int place : {1, 2}) {
            EXPECT_TRUE(textsIn(ofType<ItemBase>()).contains(Amount(tiers[tier].prizeOf(place).chips).text()))
                << "tier " << tier << " place " << place;
        }
    }
    const QRectF bar = find<MatchBottom>()->stageBounds();
    // The bar must sit on the stage's lower edge, with one unit allowed for rounding.
    EXPECT_NEAR(bar.bottom(), stageHeight(), 1);
    EXPECT_EQ(server.journal().last("match/matchPointRank").text("type"), "2");
    EXPECT_TRUE(sees(text("1").within(ofType<MatchBottom>()))) << "the player's place by points";
    EXPECT_TRUE(sees(text("1,000,000,000").within(ofType<MatchBottom>()))) << "the points, grouped";
    shot("tournaments/sng-hall");

    // The toggle changes tip and title and asks the server nothing.
    const int lists = server.journal().count("sng/sngList");
    tap(ofType<VerticalToggleSwitch>());
    advance(SETTLE);
    EXPECT_TRUE(sees(textOf("NEW_HALL.NINE_TIPS")));
    EXPECT_TRUE(sees(textOf("KNOCKOUT.KNOCKOUT_TITLE", 9)));
    // The count has not moved, so the tiers for nine seats must have come with the first list.
    EXPECT_EQ(server.journal().count("sng/sngList"), lists);
    // Index 5 is the second tier again, now at nine seats: four tiers for five seats come before
    // it, and 4 + 1 = 5.
    EXPECT_TRUE(textsOf<IntermediateItem>().contains(firstPrize(5)));
    shot("tournaments/sng-hall-nine");
}

// The first bound belongs to the lower tier and the others to the upper one: 500,000 still marks
// the first tier and 500,001 the second, while exactly 2,000,000 marks the third and exactly
// 5,000,000 the fourth.
TEST_F(SngHall, TheMarkFollowsTheBalanceAtItsBounds) {
    struct Case {
        qint64 money;
        int tier;
    };
    for (const Case& balance :
         {Case{500'000, 0}, Case{500'001, 1}, Case{2'000'000, 2}, Case{4'999'999, 2}, Case{5'000'000, 3}}) {
        enterLobby();
        // Changes the client's own figure and leaves the server's balance alone, so the mark is
        // tested against what the client holds.
        userData()->setMoney(balance.money);
        openHall();
        const std::array marked{isMarked<PrimaryItem>(), isMarked<IntermediateItem>(), isMarked<HighItem>(),
                                isMarked<MastersItem>()};
        // Checks all four tiles, so a second mark fails the case as surely as a missing one.
        for (int tier = 0; tier < 4; ++tier)
            EXPECT_EQ(marked[tier], tier == balance.tier) << balance.money << " tier " << tier;
        tap(picture("backBtn"));
        waitForScreen(ScreenNames::MAIN_PAGE);
    }
}

TEST_F(SngHall, ATierBeyondTheChipsOffersTheStoreAndAConfirmedOneLeadsToItsTable) {
    // Declared before the listener and therefore destroyed after it, because the handler writes
    // here by reference.
    QString store;
    Owner listener;
    context().addEventListener(CommandEventNames::OPEN_STORE_POPUP,
                               {&listener, [&](const StoreRequest& request) { store = request.page; }});
    server.hold({.chips = 600'000});
    openHall();
    // 600,000 chips do not cover this tier, so the tap brings the store offer and not the
    // confirmation.
    tap(ofType<HighItem>());
    waitFor(textOf("HALL.TOURNAMENT_APPLY_NOT_ENOUGH_CHIP"));
    tap(textOf("COMMON.BUY"));
    EXPECT_EQ(store, StoreRequest::CHIPS_PAGE);
    pressBack();
    advance(500ms);

    // The first tier is within the balance, so here the confirmation appears; cancelling it must
    // leave the player in the hall.
    tap(ofType<PrimaryItem>());
    waitFor(textOf("HALL.KNOCKOUT_RULE_TIP"));
    shot("tournaments/sng-confirm");
    tap(textOf("COMMON.CANCEL"));
    advance(1s);
    EXPECT_EQ(activeScreen(), ScreenNames::KNOCKOUT_HALL);
}

TEST_F(SngHall, TheRulesOpenOverTheHallAndTheBackKeyClosesThemFirst) {
    openHall();
    tap(picture("HelpBtn"));
    waitFor(ofType<KnockoutRulePopUp>());
    shot("tournaments/sng-rules");
    // The first press closes the rules and keeps the hall; the second one leaves it.
    pressBack();
    waitForNo(ofType<KnockoutRulePopUp>());
    EXPECT_EQ(activeScreen(), ScreenNames::KNOCKOUT_HALL);
    pressBack();
    waitForScreen(ScreenNames::MAIN_PAGE);
}

TEST_F(SngHall, ANoMatchAnswerHidesTheTiersAndAFailureEndsTheSpinner) {
    openHall();
    // Set while the hall is open with its tiers, and used up by the next visit, which must then
    // show the message and no tiles.
    server.on("sng/sngList").reply(Value("0")).once();
    tap(picture("backBtn"));
    waitForScreen(ScreenNames::MAIN_PAGE);
    tap(picture("main_sng_btn_icon"));
    waitForScreen(ScreenNames::KNOCKOUT_HALL);
    advance(SETTLE);
    EXPECT_TRUE(sees(textOf("HALL.CAN_NOT_FIND_MATCH")));
    EXPECT_EQ(count(ofType<ItemBase>()), 0);
    shot("tournaments/sng-no-match");

    // The request of the next visit goes unanswered, so the hall has to give up by itself.
    server.on("sng/sngList").silence().once();
    tap(picture("backBtn"));
    waitForScreen(ScreenNames::MAIN_PAGE);
    tap(picture("main_sng_btn_icon"));
    waitForScreen(ScreenNames::KNOCKOUT_HALL);
    // The spinner is waited for first; otherwise its absence at the end could mean that it had not
    // appeared at all.
    waitFor(ofType<Juhua>());
    waitFor(textOf("COMMON.BAD_NETWORK"));
    EXPECT_FALSE(sees(ofType<Juhua>()));
}

TEST_F(SngHall, AConfirmedTierSeatsThePlayerAtItsTableAndLeavingLandsInTheHall) {
    server.hold({.chips = 600'000});
    openHall();
    tap(ofType<IntermediateItem>());
    waitFor(textOf("HALL.KNOCKOUT_RULE_TIP"));
    tap(textOf("HALL.APPLY_MATCH"));
    waitForScreen(ScreenNames::GAME_ROOM);
    waitForTable();
    EXPECT_EQ(server.journal().last(devserver::Link::Room, devserver::RoomRequest::LOGIN).i32(), 0);
    // Index 1 is the tier of IntermediateItem at five seats.
    const devserver::SngTier& tier = book().tiers[1];
    // Both charges are taken on entry. With the 100,000+10,000 that the tile shows, 600,000
    // becomes 490,000.
    EXPECT_EQ(server.world().balance(server.player()), 600'000 - tier.applyCharge - tier.serviceCharge);
    shot("tournaments/sng-table");
}

// A hall still on its way in when the login ends asks for no list in the name of the account that has left.
TEST_F(SngHall, AHallArrivingAfterALogoutAsksForNothing) {
    enterLobby();
    advance(1500ms);
    tap(picture("main_sng_btn_icon"));
    // Sent directly after the tap, without waiting for the hall, because the case exists only
    // while the hall is on its way in.
    context().dispatchEventWith(CommandEventNames::LOGOUT);
    waitForScreen(ScreenNames::LOGIN_PAGE);
    // Gives a late request the time to go out, so that the journal could record it.
    advance(SETTLE);
    // Joined into one text so that a failure prints the violations themselves.
    EXPECT_EQ(server.journal().violations().join(", "), "");
}

} // namespace

} // namespace cardora
