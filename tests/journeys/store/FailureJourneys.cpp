#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/store/ProductVO.h"
#include "domain/store/StoreRequest.h"
#include "features/rewards/daily/NewLoginRewardPopup.h"
#include "features/store/rows/NewStoreChipsAndMirrunListItemRenderer.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "tests/journeys/store/StoreJourney.h"
#include "tests/support/DailyRewardPage.h"
#include "ui/loading/AnswerWait.h"
#include "ui/popups/Dialog.h"

namespace cardora {

namespace {

constexpr char FIRST_PRICE[] = "22,000 VND";
/// The first chips row's 100,000 with the store's announced 10 % extra.
constexpr qint64 FIRST_CHIPS_AMOUNT = 110'000;

} // namespace

// A purchase that the pay CGI never confirmed stays with the app store, and is handed over again, once,
// after the game starts anew.
TEST_F(StoreJourney, AnUnansweredDeliveryIsMadeAgainAfterARestartAndCreditedOnce) {
    earlierRun([this] {
        sitAt({.opponents = {}});
        openFromTable();
        const qint64 before = userData()->money();
        server.on("pay/delivery").silence();
        tap(text(FIRST_PRICE));
        waitForResult("-99");
        shot("store/delivery-unanswered");
        advance(10s);
        EXPECT_EQ(userData()->money(), before);
        EXPECT_TRUE(billing().purchaseDetails("vn.cardora.chips.1"));
        EXPECT_TRUE(billing().consumedOrders().isEmpty());
    });
    const qint64 start = server.player().money();
    logIn();
    waitForResult("0");
    EXPECT_EQ(server.journal().count("pay/delivery"), 1);
    EXPECT_EQ(server.player().money(), start + FIRST_CHIPS_AMOUNT);
    EXPECT_EQ(billing().chargedOrders().size(), 1);
    EXPECT_EQ(billing().consumedOrders(), billing().chargedOrders());

    logInAsAnotherPlayer();
    advance(5s);
    EXPECT_EQ(server.journal().count("pay/delivery"), 1);
}

TEST_F(StoreJourney, ASecondTapWhilePayingAndADeclineEachSayWhy) {
    sitAt({.opponents = {}});
    openFromTable();
    billing().behaviour.holdsPurchase = true;
    tap(text(FIRST_PRICE));
    advance(1s);
    tap(text("45,000 VND"));
    waitForResult("-95");
    shot("store/payment-under-way");
    EXPECT_EQ(billing().callsOf("purchase").size(), 1);

    billing().behaviour.declines = true;
    billing().finishPurchase();
    waitForResult("-96");
    EXPECT_TRUE(billing().chargedOrders().isEmpty());
    EXPECT_EQ(server.journal().count("pay/delivery"), 0);

    // Free again: the next tap reaches the app store.
    advance(4s);
    billing().behaviour = {};
    tap(text(FIRST_PRICE));
    waitForResult("0");
}

TEST_F(StoreJourney, WithoutBillingTheStoreShowsNoAppStoreProductsAndEveryPurchaseIsRefused) {
    billing().setMode(VendorExtension::Mode::Absent);
    sitAt({.opponents = {}});
    tap(picture("room-head-icon-cash"));
    advance(5s);
    EXPECT_FALSE(sees(ofType<NewStoreChipsAndMirrunListItemRenderer>()));
    EXPECT_FALSE(model().hasData(ModelKeys::STORE_PRODUCT_LIST_CHIPS));
    shot("store/without-billing");

    // Once the channels are known, the chips tab turns to its first local channel 4 s after it shows.
    tap(named("channel-box"));
    waitFor(named("local-pay-page"));
    advance(500ms);
    tap(named("channel-box"));
    tapTab(1);
    tapTab(0);
    advance(3500ms);
    EXPECT_EQ(server.journal().count("morePay/getPayDetail"), 0);
    waitUntil([this] { return server.journal().count("morePay/getPayDetail") == 1; }, "the first channel");
    EXPECT_EQ(server.journal().last("morePay/getPayDetail").text("stab"), "saocard");
    waitForRows<NewStoreChipsAndMirrunListItemRenderer>();
    shot("store/without-billing-local-channel");

    auto product = make<ChipsProductVO>();
    product->id = "1";
    product->pid = "vn.cardora.chips.1";
    context().dispatchEventWith(CommandEventNames::STORE_MAKE_PURCHASE, Ref<ProductVO>(product));
    waitForResult("-93");
}

// A consumption that fails leaves the purchase with the store until the next login, without delivering it
// again and again meanwhile; a logout while paying frees the store for the next player.
TEST_F(StoreJourney, AFailedConsumptionWaitsForTheNextLoginAndALogoutEndsAPayment) {
    sitAt({.opponents = {}});
    openFromTable();
    billing().behaviour.failsConsume = true;
    tap(text(FIRST_PRICE));
    waitForResult("0");
    advance(20s);
    EXPECT_EQ(server.journal().count("pay/delivery"), 1);
    EXPECT_EQ(billing().callsOf("consume").size(), 1);

    billing().behaviour = {};
    logOut();
    logIn();
    waitUntil([&] { return billing().consumedOrders().size() == 1; }, "the purchase is consumed");
    EXPECT_EQ(server.journal().count("pay/delivery"), 2);

    billing().behaviour.holdsPurchase = true;
    server.on("pay/getPayCenterID").silence();
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP,
                                StoreRequest{.page = StoreRequest::CHIPS_PAGE});
    waitForRows<NewStoreChipsAndMirrunListItemRenderer>();
    advance(500ms);
    tap(text(FIRST_PRICE));
    logInAsAnotherPlayer();
    server.restore("pay/getPayCenterID");
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP,
                                StoreRequest{.page = StoreRequest::CHIPS_PAGE});
    waitForRows<NewStoreChipsAndMirrunListItemRenderer>();
    advance(500ms);
    tap(text(FIRST_PRICE));
    advance(1s);
    EXPECT_FALSE(sees(resultTip("-95")));
    EXPECT_EQ(billing().callsOf("purchase").size(), 2);
}

// The daily reward's page adds the chips that the login brought to the balance shown, while the server's
// balance holds them already: the balance that a purchase handed over at that login brings waits for the
// page.
TEST_F(StoreJourney, APurchaseHandedOverUnderTheDailyRewardIsShownOnceThePageHasGone) {
    enterLobby();
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP,
                                StoreRequest{.page = StoreRequest::CHIPS_PAGE});
    waitForRows<NewStoreChipsAndMirrunListItemRenderer>();
    advance(500ms);
    server.on("pay/delivery").silence().once();
    tap(text(FIRST_PRICE));
    waitForResult("-99");
    closeStore();

    server.world().settings.grantsDailyReward = true;
    logOut();
    logIn();
    waitFor(ofType<NewLoginRewardPopup>());
    // The purchase that the last visit left waiting says how it ended.
    waitForResult("0");
    waitUntil([this] { return server.journal().count("user/getUserProperty") > 0; }, "the balance asked for");
    collectTheDailyBubbles(*this);
    advance(10s);
    EXPECT_EQ(server.journal().count("pay/delivery"), 2);
    EXPECT_EQ(userData()->money(), server.player().money());
}

// Props leave the balances as they were, so the balance monitor that their delivery starts asks on; the next
// login's balance is not its to follow, whose daily reward the server holds already and the page adds.
TEST_F(StoreJourney, TheBalanceMonitorEndsWithTheLogin) {
    enterLobby();
    waitUntil([] { return !productsOnSale().empty(); }, "the products");
    const RecordList<ProductVO> products = productsOnSale();
    const auto props = std::ranges::find(products, QString("vn.cardora.prop.20"),
                                         [](const auto& product) { return product->pid; });
    ASSERT_NE(props, products.end());
    context().dispatchEventWith(CommandEventNames::STORE_MAKE_PURCHASE, *props);
    waitForResult("0");
    waitUntil([this] { return server.journal().count("user/getUserProperty") > 1; },
              "the balances asked again");

    server.world().settings.grantsDailyReward = true;
    logInAsAnotherPlayer();
    const int asked = server.journal().count("user/getUserProperty");
    waitFor(ofType<NewLoginRewardPopup>());
    advance(30s);
    EXPECT_EQ(server.journal().count("user/getUserProperty"), asked) << "nothing asked for the next login";
    collectTheDailyBubbles(*this);
    advance(5s);
    EXPECT_EQ(userData()->money(), server.world().balance(server.player()));
}

} // namespace cardora

namespace cardora {

// A purchase in a stall keeps its wait until the answer comes, however late, and then says how it ended; a
// second tap meanwhile buys nothing. An order that never comes says that nothing was bought.
TEST_F(StoreJourney, AStalledPurchaseWaitsForItsAnswerAndSaysHowItEnded) {
    struct Case {
        const char* stalled;
        Duration stall;
        const char* outcome;
    };
    const std::vector<Case> cases{
        {"pay/getPayCenterID", 8s, "0"},
        {"pay/delivery", 12s, "0"},
    };
    sitAt({.opponents = {}});
    openFromTable();
    for (const Case& stall : cases) {
        SCOPED_TRACE(stall.stalled);
        const auto purchases = billing().callsOf("purchase").size();
        const qint64 before = server.player().money();
        server.on(stall.stalled).delay(stall.stall).once();
        tap(text(FIRST_PRICE));
        advance(6s);
        EXPECT_TRUE(sees(ofType<AnswerWait>()));
        EXPECT_TRUE(sees(textOf("COMMON.ANSWER_STILL_AWAITED")));
        shot("store/purchase-waits");
        tap(text(FIRST_PRICE));
        waitForResult(stall.outcome);
        EXPECT_FALSE(sees(ofType<AnswerWait>()));
        EXPECT_EQ(billing().callsOf("purchase").size(), purchases + 1);
        EXPECT_EQ(server.player().money(), before + FIRST_CHIPS_AMOUNT);
        advance(3s);
    }

    server.on("pay/getPayCenterID").silence().once();
    tap(text(FIRST_PRICE));
    waitFor(textOf("STORE.STORE_PAY_CREATE_FAILE").within(ofType<Dialog>()));
    shot("store/order-never-came");
    tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
    advance(500ms);

    // A channel's payment page: an order that never comes says so too.
    chooseChannel("nganhang", "2");
    server.on("morePay/url").silence().once();
    tap(text("11,000 VND"));
    advance(6s);
    EXPECT_TRUE(sees(ofType<AnswerWait>()));
    waitFor(textOf("STORE.STORE_PAY_CREATE_FAILE").within(ofType<Dialog>()));
}

} // namespace cardora
