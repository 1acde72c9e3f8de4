/*
 * Walks the way from watching a table to sitting at it: tap a free seat, choose an amount in the
 * pop-up, confirm, and wait for the seat. `watch` stages the table without seating the player, and
 * the tests then compare the pop-up's balloon with the stack and settings that the server's seat
 * receives. Sitting down is answered by the server, so a seat can still be refused after the
 * pop-up was open.
 */
#include "devserver/world/Population.h"
#include "domain/CookieKeys.h"
#include "features/tabletop/buyin/AmountBalloon.h"
#include "features/tabletop/buyin/BuyInPopUp.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tabletop/seats/view/SeatTimer.h"
#include "framework/model/UserData.h"
#include "framework/service/ICookieService.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/TableJourney.h"

namespace cardora {

namespace {

const Query SIT_DOWN_BUTTON = picture("room-sitdown-icon");
const Query THUMB = picture("common-slider-thumb-horizontal");

/// At a table that takes 1M to 20M, where the player watches until he picks a seat himself.
class SeatingByHand : public TableJourney {
protected:
    void pickSeat(int seatId) {
        // Each free seat has such a button, so the search is narrowed to the one seat.
        tap(SIT_DOWN_BUTTON.within(exactly(SeatManager::getUserSeat(seatId))));
        waitFor(ofType<BuyInPopUp>());
    }

    void confirm() { tap(textOf("ROOM.SIT_TEXT")); }
    void waitUntilSeated() { waitUntil(&SeatManager::selfInSeat, "the own seat"); }
    // The balloon's figure may be made of several texts; joined, they read as one amount.
    [[nodiscard]] QString amount() const { return textsIn(ofType<AmountBalloon>()).join(""); }
};

// The parameter is the number of seats at the table.
class SeatingAtEachSize : public SeatingByHand, public testing::WithParamInterface<int> {};

} // namespace

TEST_P(SeatingAtEachSize, APickedSeatTurnsToTheFrontAndIsDealtIn) {
    const int size = GetParam();
    Staging staging{.rules = {.seats = size}, .opponents = {}};
    const std::vector<int> seatIds = staging.rules.seatIds();
    // Leaves the first seat free for the player, and one more where there are over two seats: 1
    // opponent of 2, 3 of 5, 7 of 9. The largest stack, 7 × 1,730,000 = 12,110,000, stays within
    // the table's 20M.
    for (int index = 1; index < std::max(2, size - 1); ++index)
        staging.opponents.push_back({.seat = seatIds[index], .chips = 1'730'000 * index});
    auto& staged = watch(staging);
    EXPECT_EQ(count(SIT_DOWN_BUTTON), size - staged.playerCount());
    shot(QString("table/seats-%1-watching").arg(size));

    pickSeat(seatIds[0]);
    confirm();
    waitUntilSeated();
    advance(1s);
    const auto own = SeatManager::getSelfSeat();
    // Whichever seat was picked, it is drawn at position 4; the server's seat id, checked next,
    // does not change with it.
    EXPECT_EQ(own->position(), SeatManager::seatPositionV()[4]);
    EXPECT_EQ(staged.seat(seatIds[0])->account, &server.player());
    // At the larger sizes a seat is still free, but a seated player is not offered it.
    EXPECT_FALSE(sees(SIT_DOWN_BUTTON));

    waitFor(ofType<SeatTimer>().within(exactly(own)));
    advance(5s);
    EXPECT_TRUE(SeatManager::selfInGame());
    EXPECT_EQ(count(ofType<PokerCard>().within(exactly(own))), 2);
    shot(QString("table/seats-%1-playing").arg(size));
}

INSTANTIATE_TEST_SUITE_P(Table, SeatingAtEachSize, testing::Values(2, 5, 9),
                         testing::PrintToStringParamName());

TEST_F(SeatingByHand, TheServerGetsTheAmountOnTheBalloon) {
    auto& staged = watch();
    pickSeat(8);
    EXPECT_EQ(amount(), "$10M");
    shot("table/buy-in");

    tap(textOf("ROOM.MAX_TEXT"));
    EXPECT_EQ(amount(), "$20M");
    tap(textOf("ROOM.MIN_TEXT"));
    EXPECT_EQ(amount(), "$1M");
    // Jumps by the two buttons make no tick; only dragging across stops does.
    EXPECT_EQ(sounds().count("WheelTick"), 0);
    shot("table/buy-in-minimum");

    // Each stop is 1M and 13 wide, so 39 takes the thumb from 1M to 4M with three ticks.
    constexpr double THREE_STOPS = 39;
    drag(centerOf(THUMB), centerOf(THUMB) + at(THREE_STOPS, 0));
    EXPECT_EQ(amount(), "$4M");
    EXPECT_EQ(sounds().count("WheelTick"), 3);
    EXPECT_NEAR(centerOf(ofType<AmountBalloon>()).x(), centerOf(THUMB).x(), 1);

    // Switches the automatic buy-in off; it is on unless touched, as the next test's seat shows.
    tap(textOf("ROOM.AUTO_BUYIN_TEXT"));
    confirm();
    waitUntilSeated();
    EXPECT_FALSE(sees(ofType<BuyInPopUp>()));
    EXPECT_EQ(SeatManager::selfSeatId(), 8);
    EXPECT_EQ(staged.seatOf(server.player().uid)->chips, 4'000'000);
    EXPECT_FALSE(staged.seatOf(server.player().uid)->buysInAgain);
    // The fallback is true, so false can only come from a stored choice.
    EXPECT_FALSE(cookieService().readBoolean(CookieKeys::AUTO_BUY_IN, true));
}

TEST_F(SeatingByHand, ThePopUpFollowsThePlayersMoneyDownToTheMinimum) {
    auto& staged = watch();
    // Below the usual 10M, the player's money becomes the proposed amount.
    userData()->setMoney(7'500'000);
    pickSeat(0);
    EXPECT_EQ(amount(), "$7.5M");
    pressBack();
    waitForNo(ofType<BuyInPopUp>());
    // Still the two opponents: going back from the pop-up takes no seat.
    EXPECT_EQ(staged.playerCount(), 2);

    // Money equal to the table's minimum leaves one amount, so even the maximum button gives 1M.
    userData()->setMoney(1'000'000);
    pickSeat(0);
    tap(textOf("ROOM.MAX_TEXT"));
    EXPECT_EQ(amount(), "$1M");
    shot("table/buy-in-no-choice");

    confirm();
    waitUntilSeated();
    advance(200ms);
    EXPECT_EQ(staged.seat(0)->chips, 1'000'000);
    EXPECT_TRUE(staged.seat(0)->buysInAgain);
}

TEST_F(SeatingByHand, ASeatTakenMeanwhileIsRefusedAndAnotherCanBePicked) {
    auto& staged = watch();
    pickSeat(0);
    // Has to come after the pop-up is open, since a taken seat has no button to tap.
    staged.sitDown(devserver::addResident(server.world(), 90'000'000), 0, 5'000'000);
    advance(1s);
    confirm();
    waitFor(textOf("ROOM.ERROR_SEAT"));
    advance(600ms);
    EXPECT_FALSE(SeatManager::selfInSeat());
    shot("table/seat-refused");

    // After a refusal the seat buttons and the pop-up work again without coming back to the table.
    pickSeat(8);
    confirm();
    waitUntilSeated();
    EXPECT_EQ(SeatManager::selfSeatId(), 8);
}

} // namespace cardora
