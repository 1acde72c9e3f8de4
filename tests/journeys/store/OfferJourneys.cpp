/*
 * Drives the store through a discount that raises chip amounts for a limited time and through the
 * percentage badges. Scripted replies and login fields supply the discounts, a dispatched event or
 * a server push changes them mid-test, and the checks read both the stage and the model. Each step
 * builds on the state left by the one before, so the order inside a test matters.
 */
#include "devserver/wire/Commands.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/store/StoreRequest.h"
#include "features/store/rows/NewStoreChipsAndMirrunListItemRenderer.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "tests/journeys/store/StoreJourney.h"

namespace cardora {

namespace {

const Query OFFER_STRIP = picture("store_user_crash_time_background");

Value offer(int expire) {
    // The remaining time is in seconds: 100 is shown as 00:01:40.
    return Value::parse(
        QString(R"({"ret":1,"info":{"discount":40,"expire":%1,"detail":{"1":40,"2":40}}})").arg(expire));
}

} // namespace

TEST_F(StoreJourney, AnOfferRaisesTheAmountsAndCountsDownUntilTheyFallBack) {
    server.on("break/getInfo").reply(offer(5));
    sitAt({.opponents = {}});
    tap(picture("room-head-icon-cash"));
    waitFor(text("00:00:05"));
    // 100,000 raised by 40% gives 140,000.
    EXPECT_TRUE(sees(textOf("STORE.STORE_POPUP_CHIPS_TEXT", "140,000")));
    EXPECT_TRUE(sees(textOf("STORE.STORE_POPUP_CHIPS_TEXT", "100,000")));
    EXPECT_TRUE(sees(text("+40%")));
    EXPECT_EQ(count(OFFER_STRIP), 2);
    shot("store/offer-running");
    advance(1s);
    EXPECT_TRUE(sees(text("00:00:04")));

    // One second has already gone, so 1 + 4 uses up the 5 seconds exactly.
    advance(4s);
    EXPECT_FALSE(sees(OFFER_STRIP));
    EXPECT_FALSE(sees(textOf("STORE.STORE_POPUP_CHIPS_TEXT", "140,000")));
    EXPECT_TRUE(sees(textOf("STORE.STORE_POPUP_CHIPS_TEXT", "110,000")));
    EXPECT_FALSE(model().hasData(ModelKeys::USER_CASH_DISCOUNT_DATA));
    shot("store/offer-over");

    // An offer without time left is none.
    server.on("break/getInfo").reply(offer(0));
    // The new reply takes effect once the offer is requested again, which this event brings about.
    context().dispatchEventWith(CommandEventNames::USER_CASH_AND_BUY_CHIPS_SUCC);
    advance(2s);
    EXPECT_FALSE(sees(OFFER_STRIP));
    EXPECT_FALSE(sees(text("+40%")));

    // The count follows the newest reply, never an older one.
    server.on("break/getInfo").reply(offer(100));
    context().dispatchEventWith(CommandEventNames::USER_CASH_AND_BUY_CHIPS_SUCC);
    waitFor(text("00:01:40"));
    server.on("break/getInfo").reply(offer(50));
    context().dispatchEventWith(CommandEventNames::USER_CASH_AND_BUY_CHIPS_SUCC);
    waitFor(text("00:00:50"));
    advance(1s);
    EXPECT_TRUE(sees(text("00:00:49")));
    // The prefix matches 00:01:30 to 00:01:39, where the 100-second count would be if it were
    // still running.
    EXPECT_FALSE(sees(textContaining("00:01:3")));
}

TEST_F(StoreJourney, TheBadgesShowTheLargestDiscountAndFollowABroadcast) {
    server.nextLogin("itemDiscount", Value::object({{"item3", 15}, {"item4", 10}}));
    server.nextLogin("localpayoff", 20);
    server.on("break/getInfo")
        .reply(Value::parse(R"({"ret":1,"info":{"discount":30,"expire":600,"detail":{}}})"));
    sitAt({.opponents = {}});
    waitFor(text("+30%"));
    // The candidates are 15, 10, 20 and 30, and the largest wins.
    EXPECT_EQ(model().getData(ModelKeys::STORE_DISCOUNT), 30);
    shot("store/badge-at-table");

    server.world().broadcast.tell(server.player().uid, devserver::Push::ITEM_DISCOUNT,
                                  Value::object({{"item3", 45}}));
    waitFor(text("+45%"));
    EXPECT_EQ(model().getData(ModelKeys::STORE_DISCOUNT), 45);

    logInAsAnotherPlayer();
    // The 45 was pushed to the first player's uid alone, while the break/getInfo reply with 30
    // still stands.
    EXPECT_EQ(model().getData(ModelKeys::STORE_DISCOUNT), 30);
}

} // namespace cardora
