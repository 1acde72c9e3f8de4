#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/store/LocalPayChannel.h"
#include "domain/store/ProductVO.h"
#include "domain/store/StoreRequest.h"
#include "features/store/localpay/LocalPayButton.h"
#include "features/store/localpay/ProviderPopUp.h"
#include "features/store/localpay/StorePopUpAccountInputPage.h"
#include "features/store/localpay/StorePopUpLocalPayControl.h"
#include "features/store/pages/ThaiLocalPayRow.h"
#include "features/store/rows/NewStoreBuyHistoryListItemRenderer.h"
#include "features/store/rows/NewStoreChipsAndMirrunListItemRenderer.h"
#include "features/store/rows/NewStorePropsAndVipListItemRenderer.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/LanguageLoader.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "platform/device/Device.h"
#include "platform/device/vendor/DeviceUtilitiesExtension.h"
#include "platform/device/vendor/GatewayExtension.h"
#include "platform/storage/Files.h"
#include "platform/widgets/TextInput.h"
#include "tests/journeys/store/StoreJourney.h"
#include "tests/support/RecordedBrowser.h"
#include "ui/effects/Juhua.h"
#include "ui/popups/Dialog.h"
#include "ui/web/PageActions.h"
#include "ui/web/WebWindow.h"
#include "util/Formatter.h"

#include <QRegularExpression>

namespace cardora {

namespace {

constexpr qint64 CARD_CHIPS = 250'000;

} // namespace

/// The store on the chips tab with its channel drop-down open, on a phone that sends text messages and has
/// the payment gateway.
class LocalPayJourney : public StoreJourney {
protected:
    void SetUp() override {
        deviceUtilities().setSendsTexts(true);
        gateway().setMode(VendorExtension::Mode::Working);
        StoreJourney::SetUp();
    }

    [[nodiscard]] static DeviceUtilitiesExtension& deviceUtilities() {
        return extension<DeviceUtilitiesExtension>();
    }
    [[nodiscard]] static GatewayExtension& gateway() { return extension<GatewayExtension>(); }
};

// The drop-down groups accounts above cards, with the app store's choice after the accounts; a card
// channel lists its rows without buttons and shows its form, which redeems one good card once.
TEST_F(LocalPayJourney, ACardChannelRedeemsItsCardThroughTheFormAndTheDropDownGroupsTheChannels) {
    sitAt({.opponents = {}});
    openFromTable();
    openChannels();
    EXPECT_TRUE(sees(textOf("STORE.STORE_LOCAL_PAY_PAGE_ACCOUNT_PAY")));
    EXPECT_TRUE(sees(picture("store_page_local_pay_google_play").within(ofType<LocalPayButton>())));
    // One channel of cards and accounts gives a button to each group, each with a record of its own.
    EXPECT_NE(button("saocard", "1")->data(), button("saocard", "2")->data());
    EXPECT_TRUE(button("saocard", "1")->data()->fields["payType"].toString() == "1");
    shot("store/channel-box");
    tap(named("channel-box").within(exactly(chipsControl())));
    EXPECT_FALSE(chipsControl()->isLocalPayPageShown());
    tap(named("channel-box").within(exactly(chipsControl())));
    advance(300ms);
    EXPECT_TRUE(chipsControl()->isLocalPayPageShown());
    EXPECT_EQ(server.journal().count("morePay/list"), 2) << "each opening asks for the list again";
    scrollChannels(300);
    EXPECT_TRUE(sees(textOf("STORE.STORE_LOCAL_PAY_PAGE_CARD_PAY")));
    shot("store/channel-box-cards");

    tap(exactly(button("maycard", "1")));
    waitFor(textOf("STORE.STORE_LOCAL_PAY_PSW_INPUT"));
    EXPECT_FALSE(chipsControl()->isLocalPayPageShown());
    waitUntil([this] { return server.journal().count("morePay/getPayDetail") == 1; }, "the channel's rows");
    advance(500ms);
    EXPECT_TRUE(sees(text("11,000 VND").within(ofType<NewStoreChipsAndMirrunListItemRenderer>())));
    EXPECT_FALSE(
        sees(picture("store_buy_button_up").within(ofType<NewStoreChipsAndMirrunListItemRenderer>())));
    shot("store/card-channel");

    // A field's prompt goes while it has the focus, and comes back when the field is left empty.
    tap(exactly(field(1)));
    advance(100ms);
    EXPECT_FALSE(sees(textOf("STORE.STORE_LOCAL_PAY_PSW_INPUT")));
    EXPECT_TRUE(sees(textOf("STORE.STORE_LOCAL_PAY_ACCOUNT_INPUT")));
    tap(exactly(field(0)));
    advance(100ms);
    EXPECT_TRUE(sees(textOf("STORE.STORE_LOCAL_PAY_PSW_INPUT")));
    EXPECT_FALSE(sees(textOf("STORE.STORE_LOCAL_PAY_ACCOUNT_INPUT")));

    typeInto(0, CARD_CODE);
    typeInto(1, "111111");
    tap(textOf("INTRO.CONFIRM").within(exactly(chipsControl())));
    waitFor(text("Mã thẻ hoặc mật khẩu không đúng, xin kiểm tra lại."));
    EXPECT_EQ(field(0)->text(), CARD_CODE);
    EXPECT_EQ(field(1)->text(), "");
    shot("store/card-refused");

    const qint64 before = server.player().money();
    typeInto(1, CARD_PASSWORD);
    tap(textOf("INTRO.CONFIRM").within(exactly(chipsControl())));
    waitFor(text("Nạp thẻ thành công: +250,000 chip."));
    EXPECT_EQ(server.player().money(), before + CARD_CHIPS);
    EXPECT_EQ(userData()->money(), server.world().balance(server.player())) << "the chips come with the push";
    EXPECT_EQ(field(0)->text(), "");
    EXPECT_EQ(field(1)->text(), "");
    const auto request = server.journal().last("morePay/card");
    EXPECT_EQ(request.text("stab"), "maycard");
    EXPECT_EQ(request.text("type"), "1");

    // A touch anywhere outside the drop-down closes it, and the choice stays.
    tap(named("channel-box").within(exactly(chipsControl())));
    advance(300ms);
    ASSERT_TRUE(chipsControl()->isLocalPayPageShown());
    tap(text("Chip").within(ofType<StorePopUp>()));
    advance(300ms);
    EXPECT_FALSE(chipsControl()->isLocalPayPageShown());
    EXPECT_TRUE(button("maycard", "1")->isSelect());
    EXPECT_TRUE(sees(textOf("STORE.STORE_LOCAL_PAY_PSW_INPUT")));
}

// The props and VIP pages carry a drop-down of their own, whose requests name their page; a channel's rows
// name the props they sell, as the store's own rows do.
TEST_F(LocalPayJourney, ThePropsPageAsksForItsOwnChannelsAndItsRowsNameTheirProps) {
    sitAt({.opponents = {}});
    openFromTable();
    tapTab(2);
    const auto controls = findAll(ofType<StorePopUpLocalPayControl>());
    const auto found = std::ranges::find_if(controls, [](const auto& control) {
        return std::dynamic_pointer_cast<StorePopUpLocalPayControl>(control)->pageName() ==
               "STORE_PROPS_PAGE";
    });
    ASSERT_NE(found, controls.end());
    const auto props = std::dynamic_pointer_cast<StorePopUpLocalPayControl>(*found);
    tap(named("channel-box").within(exactly(props)));
    waitUntil([this] { return server.journal().count("morePay/list") == 1; }, "the props channels");
    advance(500ms);
    EXPECT_EQ(server.journal().last("morePay/list").text("type"), "3");
    shot("store/props-channels");

    const auto card = std::ranges::find_if(props->localPayBtnVct(), [this](const auto& button) {
        return button->data()->stab() == "saocard" && sees(exactly(button));
    });
    ASSERT_NE(card, props->localPayBtnVct().end());
    tap(exactly(*card));
    waitUntil([this] { return server.journal().count("morePay/getPayDetail") == 1; }, "the channel's rows");
    advance(500ms);
    const Query row = ofType<NewStorePropsAndVipListItemRenderer>();
    EXPECT_TRUE(sees(text("10 quả cà chua").within(row)));
    EXPECT_TRUE(sees(text("50 quả bom").within(row)));
    shot("store/props-card-channel");
}

// A card channel sells props and VIP cards through its form alone: each row shows its price without a
// button, and a tap on the price asks for no purchase.
TEST_F(LocalPayJourney, ACardChannelsPropsAndVipRowsBuyNothingWhenTapped) {
    // What the servers were asked by HTTP, leaving the table's own commands aside.
    const auto requests = [this] {
        return server.journal().names().filter(QRegularExpression("^[^ ]+/")).join(" ").toStdString();
    };
    int purchases = 0;
    context().addEventListener(CommandEventNames::STORE_MAKE_PURCHASE,
                               {this, [&purchases](const Ref<ProductVO>&) { ++purchases; }});
    sitAt({.opponents = {}});
    openFromTable();
    const Query row = ofType<NewStorePropsAndVipListItemRenderer>();
    for (const auto& [page, tab, price] :
         {std::tuple{"STORE_PROPS_PAGE", 2, "22,000 VND"}, std::tuple{"STORE_VIP_PAGE", 3, "45,000 VND"}}) {
        SCOPED_TRACE(page);
        tapTab(tab);
        onPage(page);
        chooseChannel("saocard", "1");
        EXPECT_FALSE(sees(picture("store_buy_button_up").within(row)));
        const auto asked = requests();
        tap(text(price).within(row));
        advance(1s);
        EXPECT_EQ(purchases, 0);
        EXPECT_EQ(requests(), asked);
        EXPECT_FALSE(WebWindow::instance().isOpen());
    }
    shot("store/vip-card-channel");
}

// A row of a channel's payment page pays what the row shows, whatever gives its extra: its own, the
// channel's bonus that the badge announces, or the store's item discount; the payment page names the same
// goods, posted again it pays nothing, and every payment joins the history. On the props and VIP pages the
// row gives its goods, not chips.
TEST_F(LocalPayJourney, EachRowOfAPaymentPagePaysWhatItShows) {
    struct Case {
        const char* page;
        int tab;
        const char* stab;
        const char* price;
        /// The chips that the row shows and pays, or the goods' words on the payment page.
        qint64 chips;
        const char* goods;
    };
    const std::vector<Case> cases{
        {"STORE_CHIPS_PAGE", 0, "saocard", "22,000 VND", 110'000, "110,000 chip"},  // the channel's 10 %
        {"STORE_CHIPS_PAGE", 0, "nganhang", "11,000 VND", 55'000, "55,000 chip"},   // the row's own 10 %
        {"STORE_CHIPS_PAGE", 0, "nganhang", "55,000 VND", 299'000, "299,000 chip"}, // the item's 15 %
        {"STORE_VIP_PAGE", 3, "saocard", "45,000 VND", 0, "Thẻ VIP Đồng"},
        {"STORE_PROPS_PAGE", 2, "saocard", "22,000 VND", 0, "10 quả cà chua"},
    };
    sitAt({.opponents = {}});
    openFromTable();
    for (const Case& row : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(row.page, row.stab, row.price).toStdString());
        tapTab(row.tab);
        onPage(row.page);
        chooseChannel(row.stab, "2");
        if (row.chips > 0) {
            EXPECT_TRUE(sees(textOf("STORE.STORE_POPUP_CHIPS_TEXT", Amount(row.chips).text())));
            EXPECT_TRUE(sees(textContaining(" VND="))) << "a rate's unit stands apart, as on its price";
            EXPECT_FALSE(sees(textContaining("1VND="))) << "1VND=, as the channel names its unit";
        }
        const qint64 before = server.world().balance(server.player());
        const int throwablesBefore = server.player().prop(devserver::Prop::THROWABLE);
        tap(text(row.price));
        const QString page = payOnThePaymentPage(true);
        EXPECT_TRUE(page.contains("đã được thanh toán trước đó"));
        EXPECT_TRUE(fetch({.url = browser().page().loads.back()}).contains(row.goods));
        tap(picture("common-close-btn-up").within(ofType<WebWindow>()));
        advance(500ms);
        EXPECT_FALSE(WebWindow::instance().isOpen());
        EXPECT_EQ(server.world().balance(server.player()), before + row.chips);
        EXPECT_EQ(userData()->money(), server.world().balance(server.player()));
        if (QString(row.page) == "STORE_PROPS_PAGE") {
            EXPECT_EQ(server.player().prop(devserver::Prop::THROWABLE), throwablesBefore + 10);
        }
    }
    EXPECT_EQ(server.player().vip, 1);
    // The history follows while the store stays open.
    tapTab(1, "STORE.ACCOUNT_MANAGE_ITEM");
    waitForRows<NewStoreBuyHistoryListItemRenderer>();
    EXPECT_EQ(findAll(ofType<NewStoreBuyHistoryListItemRenderer>()).size(), cases.size());
    EXPECT_TRUE(sees(textOf("STORE.BUY_XXX_CHIPS", "299,000")));
    EXPECT_TRUE(sees(text("Thẻ VIP Đồng")));
    shot("store/history-of-local-payments");
}

// On a machine whose browser cannot start, as under root with its sandbox on, the payment page does not open
// on nothing and end the game: the player reads why, the store stays, and nothing is charged.
TEST_F(LocalPayJourney, APaymentPageThatTheMachineCannotShowSaysSoAndChargesNothing) {
    browser().showsPages = false;
    sitAt({.opponents = {}});
    openFromTable();
    chooseChannel("saocard", "2");
    const qint64 before = server.world().balance(server.player());
    tap(text("22,000 VND"));
    waitFor(textOf("COMMON.WEB_PAGE_UNAVAILABLE"));
    advance(500ms);
    shot("store/payment-page-that-cannot-open");
    advance(500ms);
    EXPECT_FALSE(WebWindow::instance().isOpen());
    EXPECT_TRUE(browser().pages.empty());
    EXPECT_EQ(server.journal().count("morePay/url"), 0) << "no order waits for a page that cannot open";
    EXPECT_EQ(server.world().balance(server.player()), before);
    EXPECT_EQ(userData()->money(), before);
    browser().showsPages = true;
}

// An order left open when the game ends is the servers' to tell of at the next opening, through what the game
// asks anyway: the login brings the balance that a later payment raised, and the history lists each order
// with its state, one paid meanwhile as done and one never paid as waiting for its payment.
TEST_F(LocalPayJourney, AnOrderLeftOpenAtTheEndShowsItsStateAtTheNextOpening) {
    sitAt({.opponents = {}});
    openFromTable();
    QStringList pages;
    const std::pair<const char*, const char*> orders[] = {{"saocard", "22,000 VND"},
                                                          {"nganhang", "11,000 VND"}};
    for (const auto& [stab, price] : orders) {
        chooseChannel(stab, "2");
        tap(text(price));
        waitUntil([&] { return WebWindow::instance().isOpen() && !browser().page().loads.isEmpty(); },
                  "the payment page");
        pages << browser().page().loads.back();
        tap(picture("common-close-btn-up").within(ofType<WebWindow>()));
        advance(500ms);
    }
    const qint64 before = server.world().balance(server.player());
    logOut();

    EXPECT_TRUE(payAt(pages.front()).contains("Thanh toán thành công"));
    logIn();
    EXPECT_EQ(userData()->money(), before + 110'000);
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP,
                                StoreRequest{StoreRequest::BUY_HISTORY_PAGE});
    waitForRows<NewStoreBuyHistoryListItemRenderer>();
    advance(500ms);
    EXPECT_EQ(findAll(ofType<NewStoreBuyHistoryListItemRenderer>()).size(), 2U);
    EXPECT_TRUE(sees(textOf("STORE.BUY_XXX_CHIPS", "110,000")));
    EXPECT_TRUE(sees(text(*Localization::findMapText("STORE.ORDER_STATUS", "1"))));
    EXPECT_TRUE(sees(text(*Localization::findMapText("STORE.ORDER_STATUS", "4"))));
    shot("store/history-of-open-orders");
}

// A large SMS payment asks for the network first, and its order names the one chosen; the SMS goes to the
// order's number with its text. An unreadable order says the SMS could not be sent.
TEST_F(LocalPayJourney, ABigSmsPaymentAsksForTheNetworkAndSendsTheOrdersMessage) {
    sitAt({.opponents = {}});
    openFromTable();
    chooseChannel("tinnhan", "1");
    shot("store/sms-channel");

    tap(text("550,000 VND"));
    waitFor(ofType<ProviderPopUp>());
    tap(text("Mạng Nhà"));
    advance(300ms);
    shot("store/sms-networks");
    tap(textOf("COMMON.CONFIRM").within(ofType<ProviderPopUp>()));
    waitFor(ofType<Dialog>());
    shot("store/sms-confirm");
    tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
    waitFor(textOf("STORE.STORE_LOCAL_PAY_SMS_SEND_SUCC"));
    const auto order = server.journal().last("vmgPay/getOrderId");
    EXPECT_EQ(order.text("provider"), "Mạng Nhà");
    EXPECT_EQ(order.text("id"), "8005");
    EXPECT_EQ(order.text("stab"), "tinnhan");
    const auto sent = deviceUtilities().callsOf("sendSmsDirectly");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].at(0).toString(), "8005");
    EXPECT_TRUE(sent[0].at(1).toString().startsWith("CDR NAP "));

    advance(6s);
    server.on("vmgPay/getOrderId").rubbish().once();
    tap(text("11,000 VND"));
    waitFor(ofType<Dialog>());
    tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
    waitFor(textOf("STORE.STORE_LOCAL_PAY_SMS_SEND_FAILE"));
    EXPECT_EQ(deviceUtilities().callsOf("sendSmsDirectly").size(), 1U);
}

// Airtime through the gateway: the phone page pays ten elevenths of the row's price, and a success offers
// to send the confirming SMS. A page closed before its outcome takes a confirm again for the next order.
TEST_F(LocalPayJourney, AnAirtimePaymentTakesThePhoneNumberAndOffersTheConfirmingSms) {
    sitAt({.opponents = {}});
    openFromTable();
    chooseChannel("upoint", "2");
    tap(text("11,000 VND"));
    waitFor(ofType<StorePopUpAccountInputPage>());
    EXPECT_EQ(gateway().callsOf("initialize").size(), 1U);
    EXPECT_EQ(gateway().callsOf("initialize")[0].at(2).toString(), "11000");
    // The channel's bonus of 15 % on the row of 50,000.
    EXPECT_TRUE(sees(textContaining("57,500 chip")));
    shot("store/phone-page");

    tap(textOf("INTRO.CONFIRM").within(ofType<StorePopUpAccountInputPage>()));
    waitFor(textOf("STORE.STORE_LOCAL_PAY_UPOINT_PAGE_INPUT_PHONENUM_TIP"));
    EXPECT_TRUE(gateway().callsOf("executeUPointAirtime").empty());
    tap(ofType<TextInput>().within(ofType<StorePopUpAccountInputPage>()));
    type("0912345678");
    tap(textOf("INTRO.CONFIRM").within(ofType<StorePopUpAccountInputPage>()));
    advance(300ms);
    const auto airtime = gateway().callsOf("executeUPointAirtime");
    ASSERT_EQ(airtime.size(), 1U);
    EXPECT_EQ(airtime[0].at(0).toString(), "10000");
    EXPECT_EQ(airtime[0].at(1).toString(), "0912345678");
    // Unavailable until the outcome, a second confirm does nothing.
    tap(textOf("INTRO.CONFIRM").within(ofType<StorePopUpAccountInputPage>()));
    advance(300ms);
    EXPECT_EQ(gateway().callsOf("executeUPointAirtime").size(), 1U);

    gateway().succeed({"upoint_airtime", "UP 10000 0912345678", "9123"});
    waitFor(ofType<Dialog>());
    shot("store/airtime-sms-offer");
    tap(textOf("STORE.STORE_LOCAL_PAY_UPOINT_PAGE_AUTO_SEND_SMS"));
    waitFor(textOf("STORE.STORE_LOCAL_PAY_SMS_SEND_SUCC"));
    const auto sent = deviceUtilities().callsOf("sendSmsDirectly");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].at(0).toString(), "9123");
    EXPECT_EQ(sent[0].at(1).toString(), "UP 10000 0912345678");

    // Closed while the next payment runs, the page's outcome never comes; a new order takes a confirm.
    tap(textOf("INTRO.CONFIRM").within(ofType<StorePopUpAccountInputPage>()));
    advance(300ms);
    tap(named("close").within(ofType<StorePopUpAccountInputPage>()));
    advance(500ms);
    tap(text("22,000 VND"));
    waitFor(ofType<StorePopUpAccountInputPage>());
    tap(textOf("INTRO.CONFIRM").within(ofType<StorePopUpAccountInputPage>()));
    advance(300ms);
    EXPECT_EQ(gateway().callsOf("executeUPointAirtime").size(), 3U);
    EXPECT_EQ(gateway().callsOf("executeUPointAirtime")[2].at(0).toString(), "20000");

    // The number typed is not shown to the next player, whose page is one of their own.
    const WeakRef<StorePopUpAccountInputPage> page = find<StorePopUpAccountInputPage>();
    ASSERT_EQ(std::dynamic_pointer_cast<TextInput>(
                  find(ofType<TextInput>().within(ofType<StorePopUpAccountInputPage>())))
                  ->text(),
              "0912345678");
    logInAsAnotherPlayer();
    EXPECT_TRUE(page.expired());
}

// Without the gateway, as on the desktop, its channels order nothing and tell that the device does not take
// the payment, a row's and the account form's alike.
TEST_F(LocalPayJourney, WithoutTheGatewayItsChannelsOrderNothing) {
    gateway().setMode(VendorExtension::Mode::Absent);
    sitAt({.opponents = {}});
    openFromTable();
    chooseChannel("atm_bca", "2");
    tap(text("11,000 VND"));
    waitFor(resultTip("-93"));
    advance(4s);
    chooseChannel("sevelin", "2");
    typeInto(0, "SV-5521");
    tap(textOf("INTRO.CONFIRM").within(exactly(chipsControl())));
    waitFor(resultTip("-93"));
    EXPECT_FALSE(sees(resultTip("-95")));
    EXPECT_EQ(server.journal().count("mimopay/getOrderId"), 0);
}

// A channel chosen over another before the first one's rows arrive shows only its own rows.
TEST_F(LocalPayJourney, RowsOfAChannelLeftBeforeTheyArriveAreDropped) {
    sitAt({.opponents = {}});
    openFromTable();
    openChannels();
    server.on("morePay/getPayDetail").delay(3s).once();
    tap(exactly(button("nganhang", "2")));
    advance(200ms);
    chooseChannel("tinnhan", "1");
    advance(5s);
    EXPECT_EQ(server.journal().count("morePay/getPayDetail"), 2);
    EXPECT_TRUE(sees(text("550,000 VND")));
    for (const auto& row : findAll(ofType<NewStoreChipsAndMirrunListItemRenderer>())) {
        const auto& product = std::dynamic_pointer_cast<NewStoreChipsAndMirrunListItemRenderer>(row)->data();
        ASSERT_TRUE(product && product->localPayData);
        EXPECT_EQ(product->localPayData->stab(), "tinnhan");
    }
}

// A channel whose rows cannot be had, lost, unreadable or refused, shows none of the rows of the channel
// chosen before it, which would pay through that one under its name, nor the app store's when the store's
// goods arrive meanwhile: it says why over an empty list, and its button asks again for its own rows.
TEST_F(LocalPayJourney, AChannelWhoseRowsFailShowsNoOtherChannelsRowsAndAsksAgain) {
    struct Case {
        const char* failure;
        const char* stab;
        std::function<void(devserver::Override&)> fail;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"lost", "nganhang", [](devserver::Override& rule) { rule.refuse(); },
         "STORE.STORE_LOCAL_PAY_ROWS_LOST"},
        {"unreadable", "quacard", [](devserver::Override& rule) { rule.rubbish(); },
         "STORE.STORE_LOCAL_PAY_ROWS_LOST"},
        {"refused", "upoint", [](devserver::Override& rule) { rule.reply(Value::parse(R"({"ret":"-1"})")); },
         "STORE.STORE_LOCAL_PAY_ROWS_REFUSED"},
    };
    const auto rowChannels = [this] {
        QStringList channels;
        for (const auto& row : findAll(ofType<NewStoreChipsAndMirrunListItemRenderer>())) {
            const auto& product =
                std::dynamic_pointer_cast<NewStoreChipsAndMirrunListItemRenderer>(row)->data();
            channels.append(product && product->localPayData ? product->localPayData->stab() : "app store");
        }
        channels.removeDuplicates();
        return channels;
    };
    sitAt({.opponents = {}});
    openFromTable();
    chooseChannel("tinnhan", "1");
    ASSERT_EQ(rowChannels(), QStringList{"tinnhan"});
    for (const Case& row : cases) {
        SCOPED_TRACE(row.failure);
        row.fail(server.on("morePay/getPayDetail").once());
        const int asked = server.journal().count("morePay/getPayDetail");
        tapChannel(row.stab, "2");
        advance(2s);
        EXPECT_EQ(server.journal().count("morePay/getPayDetail"), asked + 1);
        EXPECT_FALSE(sees(ofType<Juhua>()));
        EXPECT_EQ(rowChannels(), QStringList{});
        EXPECT_TRUE(sees(textOf(row.reason)));
        model().setData(ModelKeys::STORE_PRODUCT_LIST_CHIPS,
                        model().getData(ModelKeys::STORE_PRODUCT_LIST_CHIPS));
        advance(100ms);
        EXPECT_EQ(rowChannels(), QStringList{}) << "the app store's goods, come meanwhile";
        shot(QString("store/channel-rows-%1").arg(row.failure));

        tap(textOf("COMMON.RETRY"));
        waitUntil([&] { return !rowChannels().isEmpty(); }, "the channel's own rows");
        EXPECT_EQ(server.journal().count("morePay/getPayDetail"), asked + 2);
        EXPECT_EQ(rowChannels(), QStringList{row.stab});
        EXPECT_FALSE(sees(textOf(row.reason)));
        EXPECT_FALSE(sees(textOf("COMMON.RETRY")));
    }
}

// The gateway's account form: the order comes first, then the top-up with what was typed, on the channel
// chosen last; any outcome of the gateway empties the field.
TEST_F(LocalPayJourney, AGatewayAccountFormTopsUpWithTheTypedCode) {
    sitAt({.opponents = {}});
    openFromTable();
    chooseChannel("sevelin", "2");
    tap(textOf("INTRO.CONFIRM").within(exactly(chipsControl())));
    waitFor(textOf("STORE.STORE_LOCAL_PAY_CADR_PAY_TIP"));
    EXPECT_EQ(server.journal().count("mimopay/getOrderId"), 0);

    typeInto(0, "SV-5521");
    tap(textOf("INTRO.CONFIRM").within(exactly(chipsControl())));
    waitFor(resultTip("-95"));
    shot("store/gateway-account-form");
    advance(1s);
    ASSERT_EQ(gateway().callsOf("initialize").size(), 1U);
    const auto start = gateway().callsOf("initialize")[0];
    EXPECT_EQ(start.at(2).toString(), "5000");
    EXPECT_EQ(start.at(6).toString(), "VND");
    EXPECT_EQ(start.at(1).toString(), "CDR-VN-0001");
    const auto topUp = gateway().callsOf("executeTopup");
    ASSERT_EQ(topUp.size(), 1U);
    EXPECT_EQ(topUp[0].at(0).toString(), "sevelin");
    EXPECT_EQ(topUp[0].at(1).toString(), "SV-5521");

    gateway().cancel(R"(["", "Giao dịch bị hủy", "mã 17"])");
    waitFor(text("Giao dịch bị hủy,mã 17"));
    EXPECT_EQ(field(0)->text(), "");
}

// A web page's store call with a channel waits for the first list, and then chooses that channel; one
// whose channel is empty opens where the store was asked to open last.
TEST_F(LocalPayJourney, AStoreOpenedWithAChannelChoosesItOnceTheListArrives) {
    sitAt({.opponents = {}});
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, StoreRequest{StoreRequest::VIP_PAGE});
    waitFor(ofType<StorePopUp>());
    closeStore();
    PageActions::openStore("chip", "");
    waitFor(ofType<StorePopUp>());
    advance(500ms);
    EXPECT_EQ(find<StorePopUp>()->shownPageName(), "STORE_VIP_PAGE");
    closeStore();

    PageActions::openStore("chip", "nganhang");
    waitForRows<NewStoreChipsAndMirrunListItemRenderer>();
    advance(500ms);
    EXPECT_EQ(server.journal().count("morePay/getPayDetail"), 0);

    tap(named("channel-box").within(exactly(chipsControl())));
    waitUntil([this] { return server.journal().count("morePay/getPayDetail") == 1; }, "the channel's rows");
    advance(500ms);
    EXPECT_FALSE(chipsControl()->isLocalPayPageShown());
    EXPECT_EQ(server.journal().last("morePay/getPayDetail").text("stab"), "nganhang");
    EXPECT_TRUE(button("nganhang", "2")->isSelect());
    EXPECT_FALSE(chipsControl()->localPayBtnVct().back()->isSelect());
    shot("store/preset-channel");

    // The next player starts on the app store's products again.
    logInAsAnotherPlayer();
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, StoreRequest{StoreRequest::CHIPS_PAGE});
    waitForRows<NewStoreChipsAndMirrunListItemRenderer>();
    openChannels();
    EXPECT_TRUE(chipsControl()->localPayBtnVct().back()->isSelect());
    EXPECT_FALSE(button("nganhang", "2")->isSelect());
}

// A channel that a store call asked for, and that was still waiting for the list, is not chosen for the next
// player.
TEST_F(LocalPayJourney, AChannelWaitingAtALogoutIsNotChosenForTheNextPlayer) {
    sitAt({.opponents = {}});
    PageActions::openStore("chip", "nganhang");
    waitForRows<NewStoreChipsAndMirrunListItemRenderer>();
    advance(500ms);
    logInAsAnotherPlayer();
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, StoreRequest{StoreRequest::CHIPS_PAGE});
    waitForRows<NewStoreChipsAndMirrunListItemRenderer>();
    advance(500ms);
    openChannels();
    advance(500ms);
    EXPECT_EQ(server.journal().count("morePay/getPayDetail"), 0);
    EXPECT_TRUE(chipsControl()->isLocalPayPageShown());
}

// The channel bar shows for the player who may pay locally, and not for the next one, who may not.
TEST_F(LocalPayJourney, ThePageShowsTheChannelBarOnlyToAPlayerWhoMayPayLocally) {
    sitAt({.opponents = {}});
    openFromTable();
    EXPECT_TRUE(chipsControl()->isVisible());
    closeStore();
    server.nextLogin("islocalpay", "0");
    logInAsAnotherPlayer();
    context().dispatchEventWith(CommandEventNames::OPEN_STORE_POPUP, StoreRequest{StoreRequest::CHIPS_PAGE});
    waitForRows<NewStoreChipsAndMirrunListItemRenderer>();
    advance(500ms);
    EXPECT_FALSE(sees(ofType<StorePopUpLocalPayControl>()));
}

// A list that differs makes the buttons again with the app store's marked, while the page keeps the last
// choice; a failed list says so and changes nothing.
TEST_F(LocalPayJourney, ANewListMarksTheAppStoreWhileThePageKeepsItsChoice) {
    sitAt({.opponents = {}});
    openFromTable();
    chooseChannel("maycard", "1");
    const auto control = chipsControl();

    server.on("morePay/list").refuse().once();
    tap(named("channel-box").within(exactly(control)));
    waitFor(textOf("COMMON.BAD_NETWORK"));
    EXPECT_TRUE(button("maycard", "1")->isSelect());
    tap(named("channel-box").within(exactly(control)));
    advance(300ms);

    server.on("morePay/list")
        .reply(Value::parse(R"({"ret":"0","data":[{"payType":"2","tab":"bank","stab":"nganhang",)"
                            R"("img":"nganhang.png"}]})"));
    tap(named("channel-box").within(exactly(control)));
    waitUntil([&] { return control->localPayBtnVct().size() == 2; }, "the new buttons");
    EXPECT_TRUE(control->localPayBtnVct().back()->isSelect());
    EXPECT_FALSE(sees(textOf("STORE.STORE_LOCAL_PAY_PAGE_CARD_PAY")));
    EXPECT_TRUE(sees(textOf("STORE.STORE_LOCAL_PAY_PSW_INPUT")));
    EXPECT_EQ(server.journal().count("morePay/getPayDetail"), 1);
}

// The two ATM channels start the gateway's transfer with the row's price, ten frames after the order;
// another gateway channel would start a top-up.
TEST_F(LocalPayJourney, AnAtmChannelStartsTheGatewaysTransferWithTheRowsPrice) {
    sitAt({.opponents = {}});
    openFromTable();
    for (const QString stab : {"atm_bca", "atm_bersama"}) {
        chooseChannel(stab, "2");
        tap(text("22,000 VND"));
        waitFor(resultTip("-95"));
        advance(1s);
        const auto transfers = gateway().callsOf("executeATMs");
        ASSERT_FALSE(transfers.empty()) << stab.toStdString();
        EXPECT_EQ(transfers.back().at(0).toString(), stab);
        EXPECT_EQ(transfers.back().at(1).toString(), "22000");
        EXPECT_EQ(gateway().callsOf("initialize").back().at(2).toString(), "22000");
    }
    EXPECT_EQ(gateway().callsOf("executeATMs").size(), 2U);
    EXPECT_TRUE(gateway().callsOf("executeTopup").empty());
    shot("store/atm-channel");
}

namespace {

/// The Vietnamese texts under another locale's name, which is what the locale's branches test.
void useLocale(const QString& locale) {
    const auto texts = Files::read("lang/vn_VN_selka.xml");
    ASSERT_TRUE(texts);
    ASSERT_TRUE(Files::write("lang/" + locale + ".xml", *texts));
    LanguageLoader::loadConfig(locale, "vn_VN_selka");
    ASSERT_EQ(Localization::currentLocaleId(), locale);
}

} // namespace

/// The store under a locale whose payments take their own road.
class LocaleStoreJourney : public LocalPayJourney, public testing::WithParamInterface<const char*> {
public:
    /// The Thai store shows the partner's row in place of the channels and opens the partner's page.
    void payAtThePartner() {
        EXPECT_FALSE(sees(named("channel-box")));
        shot("store/thai-partner-row");
        tap(ofType<ThaiLocalPayRow>().within(ofType<StorePopUp>()));
        advance(1s);
        ASSERT_TRUE(WebWindow::instance().isOpen());
        ASSERT_FALSE(browser().pages.empty());
        const QString form = browser().page().loads.join('\n');
        EXPECT_TRUE(form.contains("http://127.0.0.1:8470/partner/mobilemorepay.php")) << form.toStdString();
        EXPECT_TRUE(form.contains(R"(name="paytype" value="1")")) << form.toStdString();
    }

    /// A German web payment opens in the system browser.
    void payInTheBrowser() {
        chooseChannel("nganhang", "2");
        tap(text("22,000 VND"));
        waitUntil([] { return !device().openedUrls().isEmpty(); }, "the system browser");
        EXPECT_TRUE(device().openedUrls().first().contains("localpay/pay.html?order=W"));
        EXPECT_FALSE(WebWindow::instance().isOpen());
    }

    /// An Indonesian SMS order goes to the wallet's operation and carries no network.
    void payByWalletSms() {
        chooseChannel("tinnhan", "1");
        tap(text("550,000 VND"));
        waitFor(ofType<ProviderPopUp>());
        tap(text("Xanh"));
        tap(textOf("COMMON.CONFIRM").within(ofType<ProviderPopUp>()));
        waitFor(ofType<Dialog>());
        tap(textOf("COMMON.CONFIRM").within(ofType<Dialog>()));
        waitFor(textOf("STORE.STORE_LOCAL_PAY_SMS_SEND_SUCC"));
        EXPECT_EQ(server.journal().count("vmgPay/getOrderId"), 0);
        const auto order = server.journal().last("zingPay/getOrderId");
        EXPECT_FALSE(order.has("provider"));
        EXPECT_EQ(order.text("stab"), "tinnhan");

        // The wallet's own channel asks for the price with its tenth added, the unit right after it.
        openChannels();
        scrollChannels(-300);
        chooseChannel("zingPay", "2");
        tap(text("11,000 VND"));
        waitFor(ofType<Dialog>());
        EXPECT_TRUE(
            sees(textContaining("Gửi tin nhắn 12100VND để mua 55,000 chip").within(ofType<Dialog>())));
        tap(textOf("COMMON.CANCEL").within(ofType<Dialog>()));
    }
};

TEST_P(LocaleStoreJourney, PaysTheLocalesOwnWay) {
    const std::map<QString, void (LocaleStoreJourney::*)()> journeys{
        {"th_TH", &LocaleStoreJourney::payAtThePartner},
        {"de_DE", &LocaleStoreJourney::payInTheBrowser},
        {"id_ID", &LocaleStoreJourney::payByWalletSms},
    };
    sitAt({.opponents = {}});
    useLocale(GetParam());
    openFromTable();
    (this->*journeys.at(GetParam()))();
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleStoreJourney, testing::Values("th_TH", "de_DE", "id_ID"));

} // namespace cardora
