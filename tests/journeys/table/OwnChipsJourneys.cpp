#include "devserver/room/TablePackets.h"
#include "devserver/world/World.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/ScreenNames.h"
#include "domain/room/UserPlayGameData.h"
#include "domain/store/StoreRequest.h"
#include "features/store/popup/StorePopUp.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "tests/support/TableJourney.h"
#include "util/Formatter.h"

namespace cardora {

namespace {

constexpr qint64 BEFORE_SITTING = 50'120'000;
constexpr qint64 BROUGHT = 10'000'000;
constexpr qint64 TREASURE = 5'000;
const Query STAND_UP = picture("room-head-icon-stand");
const Query SWITCH_TABLE = picture("room-head-icon-switch");

/// The player's money holds the chips in hand and those at a cash table together, as the servers count
/// them: every figure of it at a table agrees with the seat.
class OwnChips : public TableJourney {
protected:
    [[nodiscard]] qint64 balance() { return server.world().balance(server.player()); }
    [[nodiscard]] qint64 ownStack() const { return chipsAt(SeatManager::selfSeatId()); }

    void waitForTheBalance() {
        waitUntil([this] { return userData()->money() == balance(); }, "the money that the servers hold");
    }

    void expectTheStoreToRead(qint64 money) {
        context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP,
                                    StoreRequest{.page = StoreRequest::CHIPS_PAGE});
        waitFor(ofType<StorePopUp>());
        advance(1s);
        EXPECT_TRUE(sees(text(Amount(money).text()).within(ofType<StorePopUp>())));
        tap(named("close").within(ofType<StorePopUp>()));
        waitForNo(ofType<StorePopUp>());
    }
};

} // namespace

TEST_F(OwnChips, TheMoneyFollowsTheHandsAndTheVisitCountsOnlyThem) {
    server.hold({.chips = BEFORE_SITTING});
    sitAt({.opponents = {{.seat = 2, .chips = 1'000'000, .moves = {Move::allIn()}}},
           .deals = {{.player = "As Ac", .seats = {{2, "Kh Kd"}}, .board = "2h 7c 9d Js 3c"}}});
    EXPECT_EQ(userData()->money(), BEFORE_SITTING) << "sitting down moves no chip out of the player's money";

    callDown();
    waitForTheBalance();
    const qint64 won = ownStack() - BROUGHT;
    EXPECT_GT(won, 0);
    EXPECT_EQ(userData()->money(), BEFORE_SITTING + won);
    expectTheStoreToRead(BEFORE_SITTING + won);
    shot("table/own-chips-after-a-win");

    // A reward pushed at the table adds to what the seat holds, and is no winning of the visit.
    server.world().changeMoney(server.player(), TREASURE, devserver::World::Party::House,
                               devserver::World::Tell::Client);
    waitForTheBalance();
    EXPECT_EQ(userData()->money(), BEFORE_SITTING + won + TREASURE);

    // Leaving in the next hand costs its blind, which the visit counts too.
    askToLeave();
    confirmDialog();
    waitForScreen(ScreenNames::MAIN_PAGE);
    EXPECT_EQ(userData()->money(), balance());
    const qint64 movedByHands = balance() - BEFORE_SITTING - TREASURE;
    const auto visit = model().getData(ModelKeys::ROOM_USER_PLAY_GAME_DATA);
    ASSERT_TRUE(visit);
    EXPECT_EQ(visit->userOwnMoneyChange, movedByHands);
    EXPECT_EQ(visit->userBeforeOwnMoney, BEFORE_SITTING);
    EXPECT_EQ(visit->userCurrentOwnMoney, balance()) << "the summary's chips are those that the player holds";
}

// A player who brought 10M of 10.5M and lost 9M of it holds 1.5M: standing up to buy in 10M again would
// lose the seat.
TEST_F(OwnChips, TheBuyInAgainIsOfferedOnlyWhenTheMoneyMeetsIt) {
    server.hold({.chips = 10'500'000});
    sitAt({.opponents = {{.seat = 2, .chips = 9'000'000, .moves = {Move::allIn(), Move::raiseTo(1'000'000)}}},
           .deals = {{.player = "7h 2c", .seats = {{2, "As Ad"}}, .board = "Kh Qd 9s 4c 3h"}}});
    callDown();
    waitForTheBalance();
    EXPECT_LT(userData()->money(), BROUGHT);

    act(Move::fold());
    advance(2s);
    EXPECT_FALSE(sees(textOf("ROOM.BUY_IN_AGAIN")));
    EXPECT_TRUE(SeatManager::selfInSeat());
    EXPECT_EQ(userData()->money(), balance());
}

// A change of table keeps the screen: what belonged to the table left goes, and the money goes on following.
TEST_F(OwnChips, AfterAChangeOfTableTheMoneyFollowsTheNewHandsAndTheOldLineIsGone) {
    auto& first = sitAt();
    first.sendToAll(devserver::chatPacket(first, *first.seat(2)->account, "Chào cả bàn"));
    waitFor(textContaining("Chào cả bàn"));
    tap(STAND_UP);
    advance(1s);

    stageTable({.opponents = {{.seat = 2, .chips = 1'000'000, .moves = {Move::allIn()}}},
                .deals = {{.player = "As Ac", .seats = {{2, "Kh Kd"}}, .board = "2h 7c 9d Js 3c"}}});
    tap(SWITCH_TABLE);
    waitForTable();
    EXPECT_FALSE(sees(textContaining("Chào cả bàn"))) << "a line from a player who does not sit here";
    waitUntil(&SeatManager::selfInSeat, "the seat at the new table");
    const qint64 before = userData()->money();
    callDown();
    waitForTheBalance();
    EXPECT_GT(userData()->money(), before);
    expectTheStoreToRead(userData()->money());
}

} // namespace cardora
