/*
 * Wires the store to the rest of the game: initialize() subscribes its parts to command events and
 * model data, and the later work runs in answer to those. A login restarts the routing and the
 * catalogue, publishes the discount and asks for the cash offer. The offer's reply only writes or
 * clears a model key, and the watcher on that key recomputes the badge value. Opening the store
 * builds the pop-up on first use, picks the page and then starts the loads that fill it.
 */
#include "features/store/StoreModule.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/store/CashDiscount.h"
#include "domain/store/LocalPayChoice.h"
#include "domain/store/StoreRequest.h"
#include "features/store/catalogue/OwnedPropInfo.h"
#include "features/store/catalogue/PurchaseHistory.h"
#include "features/store/catalogue/StoreDiscount.h"
#include "features/store/popup/StorePopUp.h"
#include "features/store/purchase/IPurchaseService.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"
#include "framework/service/ServiceLocator.h"

namespace cardora {

namespace {

/// Tall enough for the balance and the six tabs.
constexpr double POP_UP_WIDTH = 868;
constexpr double POP_UP_HEIGHT = 620;

/// Failed cash-discount replies are asked for again this many times between two logouts.
constexpr int DISCOUNT_RETRIES = 3;
constexpr char LOCAL_PAY_ON[] = "1";
constexpr char THAI[] = "th_TH";

// Both tab groups take their tabs from localized arrays, so the number of tabs follows the length
// of those arrays.
Ref<StorePopUp> makePopUp() {
    return make<StorePopUp>(Localization::getText("STORE.STORE_POP_UP_TITLE"),
                            std::vector<PageTabGroupData>{
                                {QString(), Localization::getArray("STORE.PRODUCT_CATEGORY_ITEM")},
                                {Localization::getText("STORE.ACCOUNT_MANAGE"),
                                 Localization::getArray("STORE.ACCOUNT_MANAGE_ITEM")},
                            },
                            POP_UP_WIDTH, POP_UP_HEIGHT);
}

} // namespace

// The routing gets a callback rather than the pop-up itself, because the pop-up is made only at
// the first opening; until then the page name is empty.
StoreModule::StoreModule()
    : _routing([this] { return *_popUp ? (*_popUp)->shownPageName() : QString(); }),
      _cashDiscount(DISCOUNT_RETRIES) {}

void StoreModule::initialize() {
    using namespace CommandEventNames;
    context().addEventListener(USER_LOGGED_IN, {this, &StoreModule::onLoggedIn});
    context().addEventListener(OPEN_STORE_POPUP, {this, &StoreModule::open});
    context().addEventListener(STORE_MAKE_PURCHASE, {&_routing, &PurchaseRouting::makePurchase});
    context().addEventListener(MONITOR_MONEY_VX_CHANGE, {&_monitor, &MoneyMonitor::start});
    // A purchase that has ended joins the history at once, also while the store stays open.
    context().addEventListener(MONITOR_MONEY_VX_CHANGE, &loadPurchaseHistory);
    context().addEventListener(STORE_PAGE_ADD_STAGE_CHECK_LOAD, {this, &StoreModule::turnToLocalPay});
    model().watchProperty(UserData::KEY, "itemDiscount", &updateStoreDiscount, false);
    // onCashDiscount() never computes the badge value itself: setting or clearing this key is what
    // brings STORE_DISCOUNT up to date.
    model().watchData(ModelKeys::USER_CASH_DISCOUNT_DATA, {this, [] { updateStoreDiscount(); }}, false);
    model().watchData(ModelKeys::ROOM_USER_PROP_DATA, &showOwnedProps, false);
    // The first look-up makes the purchase service, so that billing starts before anybody logs in.
    (void)ServiceLocator::findService<IPurchaseService>();
}

// The cash offer is each player's own, asked for again within the budget of the login.
void StoreModule::onLoggedIn() {
    _routing.startLogin();
    _catalogue.startLogin();
    // Publishes a value from what is known now; the arrival of a cash offer triggers another
    // through the watcher on its key.
    updateStoreDiscount();
    // The request goes out through postWithoutRefill(), so the retries are topped up here and
    // nowhere else in this class.
    _cashDiscount.refill();
    askForCashDiscount();
}

// A request with a channel needs both page and type, otherwise neither is applied and the pop-up
// shows the page it already had. A request without one needs only the page, and an empty page
// likewise changes nothing.
void StoreModule::open(const StoreRequest& request) {
    if (!*_popUp)
        _popUp = makePopUp();
    StorePopUp& popUp = **_popUp;
    if (!request.withChannel) {
        if (!request.page.isEmpty())
            popUp.setSubPage(request.page);
    } else if (!request.page.isEmpty() && !request.type.isEmpty()) {
        popUp.setSubPage(request.page);
        popUp.setLocalPayType(request);
    }
    popUp.show();
    loadPurchaseHistory();
    _catalogue.loadPropsConfiguration();
    // Returns at once while a load is running or after one has succeeded in this login, so after a
    // failed load the next opening is what tries again. The history above is asked for at every
    // opening.
    _catalogue.loadPayConfiguration();
    context().dispatchEventWith(CommandEventNames::ROOM_GET_USER_PROPS);
}

void StoreModule::askForCashDiscount() {
    _cashDiscount.postWithoutRefill({{"mod", "break"}, {"act", "getInfo"}},
                                    {.reply = {this, &StoreModule::onCashDiscount},
                                     .error = &RetryingRequest::drop,
                                     .timeout = &RetryingRequest::drop});
}

// An offer that has run out is over, whatever the reply says of it.
void StoreModule::onCashDiscount(const QString& reply) {
    const Value discount = Value::parse(reply);
    // A reply that is not an object changes nothing: an offer stored earlier stays, and no retry
    // is spent.
    if (!discount.isObject())
        return;
    const int ret = discount["ret"].toInt();
    if (ret < 0) {
        if (_cashDiscount.retry())
            model().clearData(ModelKeys::USER_CASH_DISCOUNT_DATA);
        return;
    }
    const auto offer = CashDiscount::from(discount["info"]);
    // An offer is stored only for ret 1 with time left. For ret 1 with expire 0, or for ret 0, the
    // stored one is cleared, while another positive value such as 2 leaves the model as it is.
    if (ret == 1 && offer.expire > 0)
        model().setData(ModelKeys::USER_CASH_DISCOUNT_DATA, make<CashDiscount>(offer));
    else if (ret == 1 || ret == 0)
        model().clearData(ModelKeys::USER_CASH_DISCOUNT_DATA);
}

// Acts only while no catalogue has been published in this login, for a player whose islocalpay is
// "1" and outside the Thai locale.
void StoreModule::turnToLocalPay(const QString& page) {
    if (_catalogue.isLoaded() || userField("islocalpay").toString() != LOCAL_PAY_ON ||
        Localization::currentLocaleId() == THAI)
        return;
    context().dispatchEventWith(CommandEventNames::STORE_PAGE_LOAD_LOCALPAY, LocalPayQuery{.page = page});
}

} // namespace cardora
