#include "devserver/features/StoreLedger.h"
#include "devserver/http/Http.h"
#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/store/StoreRequest.h"
#include "features/actionbar/controls/OperationTimeoutTip.h"
#include "features/store/rows/NewStoreBuyHistoryListItemRenderer.h"
#include "features/store/rows/NewStoreChipsAndMirrunListItemRenderer.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/display/Quad.h"
#include "tests/journeys/store/StoreJourney.h"
#include "util/Formatter.h"

#include <set>

namespace cardora {

namespace {

constexpr char FIRST_CHIPS[] = "vn.cardora.chips.1";
/// The first chips row's 100,000 with the store's announced 10 % extra.
constexpr qint64 FIRST_CHIPS_AMOUNT = 110'000;

} // namespace

TEST_F(StoreJourney, ChipsBoughtAtTheTableRaiseTheBalanceAndJoinTheHistory) {
    sitAt({.opponents = {}});
    openFromTable();
    EXPECT_TRUE(sees(text("22,000 VND")));
    EXPECT_TRUE(sees(textOf("STORE.STORE_POPUP_CHIPS_TEXT", "110,000")));
    EXPECT_TRUE(sees(textOf("STORE.STORE_POPUP_CHIPS_TEXT", "100,000")));
    shot("store/chips-tab");

    const qint64 before = userData()->money();
    const qint64 serverBefore = server.player().money();
    tap(text("22,000 VND"));
    waitForResult("0");
    shot("store/chips-delivered");

    const QStringList names = server.journal().names();
    EXPECT_LT(names.indexOf("pay/getPayCenterID"), names.indexOf("pay/delivery"));
    const auto delivery = server.journal().last("pay/delivery");
    EXPECT_EQ(delivery.path(), "pay.php");
    EXPECT_TRUE(delivery.text("orderData").startsWith("PC"));
    EXPECT_EQ(billing().callsOf("purchase").front().at(0).toString(), FIRST_CHIPS);
    EXPECT_EQ(server.player().money(), serverBefore + FIRST_CHIPS_AMOUNT);

    waitUntil([&] { return userData()->money() == before + FIRST_CHIPS_AMOUNT; }, "the balance rises");
    EXPECT_TRUE(sees(text(Amount(before + FIRST_CHIPS_AMOUNT).text())));
    EXPECT_EQ(billing().consumedOrders(), billing().chargedOrders());

    tap(named("close").within(ofType<StorePopUp>()));
    advance(500ms);
    tap(picture("room-head-icon-cash"));
    advance(500ms);
    tapTab(1, "STORE.ACCOUNT_MANAGE_ITEM");
    waitForRows<NewStoreBuyHistoryListItemRenderer>();
    EXPECT_TRUE(sees(textOf("STORE.BUY_XXX_CHIPS", "110,000")));
    EXPECT_TRUE(sees(text(server.world().calendar.wallTime().date().toString(Qt::ISODate)))) << "dated today";
    EXPECT_TRUE(sees(text(*Localization::findMapText("STORE.ORDER_STATUS", "1"))));
    shot("store/history");

    // The next player's store shows a history and a balance of their own.
    logInAsAnotherPlayer();
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP,
                                StoreRequest{StoreRequest::BUY_HISTORY_PAGE});
    waitUntil([] { return model().hasData(ModelKeys::STORE_BUY_HISTORY); }, "the history");
    advance(500ms);
    EXPECT_FALSE(sees(ofType<NewStoreBuyHistoryListItemRenderer>()));
    EXPECT_TRUE(sees(textOf("STORE.NO_BUY_HISTORY_HINT").within(ofType<StorePopUp>())));
    shot("store/history-empty");
    EXPECT_TRUE(sees(text(Amount(userData()->money()).text()).within(ofType<StorePopUp>())));
}

TEST_F(StoreJourney, AHistoryThatCannotBeReadShowsTheRequestErrorInsteadOfWaiting) {
    server.on("user/getpay").rubbish();
    logIn();
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP,
                                StoreRequest{StoreRequest::BUY_HISTORY_PAGE});
    waitUntil([] { return model().hasData(ModelKeys::STORE_BUY_HISTORY); }, "the history's answer");
    advance(500ms);
    EXPECT_TRUE(sees(textOf("COMMON.PHP_REQUEST_ERROR_MSG").within(ofType<StorePopUp>())));
    EXPECT_FALSE(sees(ofType<NewStoreBuyHistoryListItemRenderer>()));
}

// Each gold product costs what the app store asks for that product, the price rising with the amount, and
// its rate line, with the bonus that a product carries, speaks of enough dong to buy a readable share of
// gold.
TEST_F(StoreJourney, TheGoldTabPricesEachProductByItsOwnPriceAndShowsAReadableRate) {
    sitAt({.opponents = {}});
    openFromTable();
    tapTab(1);
    waitForRows<NewStoreChipsAndMirrunListItemRenderer>();
    advance(500ms);
    struct Row {
        double amount;
        const char* price;
        const char* rate;
    };
    const std::vector<Row> expected{
        {10, "22,000 VND", "4.55"}, {55, "110,000 VND", "5.00"}, {120, "220,000 VND", "6.27"}};
    std::size_t seen = 0;
    std::set<double> priceSizes;
    for (const Ref<DisplayObject>& shown : findAll(ofType<NewStoreChipsAndMirrunListItemRenderer>())) {
        const auto& product =
            std::dynamic_pointer_cast<NewStoreChipsAndMirrunListItemRenderer>(shown)->data();
        const auto row = std::ranges::find(expected, product->num, &Row::amount);
        ASSERT_NE(row, expected.end()) << product->num;
        ++seen;
        EXPECT_TRUE(sees(text(row->price).within(exactly(shown)))) << row->amount;
        // The buttons keep their width, and a price too wide for them shrinks the list's prices alike.
        priceSizes.insert(find(text(row->price).within(exactly(shown)))->scaleX());
        EXPECT_TRUE(sees(text("10,000 VND=" + Localization::getText("STORE.STORE_POPUP_VX_TEXT", row->rate))
                             .within(exactly(shown))))
            << row->amount;
    }
    EXPECT_EQ(seen, expected.size());
    EXPECT_EQ(priceSizes.size(), 1u) << "one size for the prices of one list";
    EXPECT_FALSE(sees(textContaining("=0.00")));
    shot("store/gold-tab");
}

} // namespace cardora

namespace cardora {

// Two new phones against the same servers: each one's first purchase is an order of its own, and both are
// credited. A receipt that a forger signed without the store's key is refused, credits nothing, and the
// player reads why.
TEST_F(StoreJourney, EachPhonesOrderIsItsOwnAndAForgedReceiptIsRefused) {
    sitAt({.opponents = {}});
    openFromTable();
    tap(text("22,000 VND"));
    waitForResult("0");
    advance(3s);
    closeStore();

    billing().reset();
    logInAsAnotherPlayer();
    sitAt({.opponents = {}});
    openFromTable();
    const qint64 serverBefore = server.player().money();
    tap(text("22,000 VND"));
    waitForResult("0");
    EXPECT_EQ(server.player().money(), serverBefore + FIRST_CHIPS_AMOUNT);
    advance(3s);

    billing().behaviour.signingKey = QByteArray("a key that only the forger holds");
    tap(text("22,000 VND"));
    waitForResult("-3");
    shot("store/forged-receipt");
    advance(3s);
    EXPECT_EQ(server.player().money(), serverBefore + FIRST_CHIPS_AMOUNT);
    EXPECT_EQ(devserver::deliveredOrders(server.world()).size(), 2U);
}

} // namespace cardora

namespace cardora {

// A turn that runs out while the store stands open covers the table with the away notice beneath the store:
// the table is dimmed once, as on the main page, and the notice's shade is back once the store is closed.
TEST_F(StoreJourney, AtATableTheStoreDimsTheTableOnceWhileThePlayerIsAway) {
    sitAt({});
    waitForOwnTurn();
    openFromTable();
    waitFor(ofType<OperationTimeoutTip>(), 60s);
    advance(500ms);
    const auto away = find<OperationTimeoutTip>();
    EXPECT_FALSE(sees(ofType<Quad>().within(exactly(away))));
    shot("store/away-beneath-the-store");
    closeStore();
    EXPECT_TRUE(sees(ofType<Quad>().within(exactly(away))));
}

} // namespace cardora
