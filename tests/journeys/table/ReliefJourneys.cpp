/*
 * Plays the relief offer from both ends: `offer` scripts the server's answer to "break/getInfo",
 * and `grant` puts new crash data into the model, upon which the client is expected to ask. The
 * tests then compare the screen, the discount in the model and the journal of requests. A script
 * must therefore stand before the grant that it is meant for.
 */
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/store/CashDiscount.h"
#include "domain/store/StoreRequest.h"
#include "features/table/relief/UserCrash.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "tests/support/Journey.h"

namespace cardora {

namespace {

const Query OFFER_TAG = picture("store_user_crash_background");

class ReliefJourney : public Journey {
protected:
    void SetUp() override { logIn(); }

    void grant(int times) {
        model().setData(ModelKeys::ROOM_USER_CRASH_DATA,
                        make<UserCrashData>(UserCrashData{times, Amount(500'000)}));
        // Half a second of this wait is already off a countdown when `grant` returns.
        advance(500ms);
    }

    void offer(const QString& json) { server.on("break/getInfo").reply(Value::parse(json)); }
};

} // namespace

TEST_F(ReliefJourney, ADiscountCountsDownAndLeadsToTheStore) {
    // 3661 seconds are one hour, one minute and one second, so each field of the clock shows 01.
    offer(R"({"ret":1,"info":{"discount":30,"expire":3661}})");
    grant(3);
    EXPECT_TRUE(sees(textOf("ROOM.CRASH_DESC_TEXT4")));
    EXPECT_TRUE(sees(textOf("ROOM.PERCENT_TEXT", 30)));
    EXPECT_TRUE(sees(text("01:01:01")));
    EXPECT_EQ(model().getData(ModelKeys::USER_CASH_DISCOUNT_DATA)->discount, 30);
    shot("table/relief-discount");

    offer(R"({"ret":1,"info":{"discount":30,"expire":2}})");
    grant(4);
    EXPECT_TRUE(sees(textOf("ROOM.CRASH_DESC_TEXT3")));
    advance(1s);
    EXPECT_TRUE(sees(text("00:00:01")));
    advance(3s);
    // About 4.5 seconds after an offer of 2, the clock rests at zero and does not go negative.
    EXPECT_TRUE(sees(text("00:00:00")));

    QString page;
    // The listener has to be in place before the tap that dispatches the event.
    context().addEventListener(CommandEventNames::OPEN_STORE_POPUP,
                               {this, [&](const StoreRequest& request) { page = request.page; }});
    tap(textOf("ROOM.BUY_CHIPS_TEXT"));
    EXPECT_EQ(page, StoreRequest::CHIPS_PAGE);
    EXPECT_FALSE(sees(ofType<UserCrash>()));
}

TEST_F(ReliefJourney, AnUnusableAnswerIsAskedForFourMoreTimesAndAFailureIsNot) {
    offer(R"({"ret":1,"info":{"discount":30,"expire":60}})");
    grant(1);
    // Counting from here leaves out the requests of the login and the first grant.
    const int asked = server.journal().count("break/getInfo");

    server.on("break/getInfo").drop();
    grant(2);
    EXPECT_EQ(server.journal().count("break/getInfo"), asked + 1);
    // The lost answer leaves the first offer standing, whose 60 seconds are not over.
    EXPECT_TRUE(sees(OFFER_TAG));

    // Without "expire" the answer is unusable.
    offer(R"({"ret":1,"info":{"discount":30}})");
    grant(3);
    advance(2s);
    // One request went to the dropped answer, then one and its four repeats to the unusable ones:
    // 1 + 5 = 6.
    EXPECT_EQ(server.journal().count("break/getInfo"), asked + 6);
    EXPECT_FALSE(sees(OFFER_TAG));
    EXPECT_FALSE(model().hasData(ModelKeys::USER_CASH_DISCOUNT_DATA));
    shot("table/relief-plain");
}

} // namespace cardora
