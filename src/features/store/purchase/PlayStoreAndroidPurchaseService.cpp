#include "features/store/purchase/PlayStoreAndroidPurchaseService.h"

#include "domain/CommandEventNames.h"
#include "domain/store/ProductVO.h"
#include "framework/FrameworkContext.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/device/vendor/BillingExtension.h"
#include "ui/loading/AnswerWait.h"
#include "util/Utils.h"
#include "util/analytics/AnalysisUtil.h"

#include <QUrl>

#include <array>

namespace cardora {

namespace {

constexpr char PUBLIC_KEY_SETTING[] = "PlayStorePublicKey";
constexpr char IN_APP[] = "inapp";
constexpr char PURCHASED[] = "0";
constexpr char SUCCESS[] = "0";
constexpr char DELIVERY_API[] = "v3";
constexpr int PAY_CENTER_ON = 1;

constexpr char UNAVAILABLE[] = "-93";
constexpr char UNDER_WAY[] = "-95";
constexpr char FAILED[] = "-96";
constexpr char UNREADABLE[] = "-99";

/// The result text of a code; nothing for a code that the map lacks.
std::optional<QString> resultMessage(const QString& code) {
    return Localization::findMapText("STORE.BUY_RESULT_MSG", code);
}

void showResult(const QString& code) {
    if (const auto message = resultMessage(code))
        Utils::showTopTip(*message);
}

/// How a delivery ended, in the words of its code; a code that the map lacks reads as unconfirmed, since the
/// purchase may still be handed over again.
QString outcomeOf(const QString& code) {
    return resultMessage(code).value_or(resultMessage(UNREADABLE).value_or(QString()));
}

QString fallbackPrice(const ProductVO& product) {
    return Localization::getText("COMMON.CURRENCY_LABEL") + ' ' + product.price;
}

bool isPayCenterOn() {
    return userField("isSupportPaymentCenter").toInt() == PAY_CENTER_ON;
}

/// The payload that names the buyer and the goods, as a form would encode it.
QString defaultPayload(const ProductVO& product) {
    const std::array<std::pair<const char*, QString>, 4> fields{{
        {"uid", userField("uid").toString()},
        {"channel", userField("channel").toString()},
        {"pid", product.pid},
        {"id", product.id},
    }};
    QStringList pairs;
    for (const auto& [name, value] : fields)
        pairs += QString(name) + '=' + QString::fromLatin1(QUrl::toPercentEncoding(value));
    return pairs.join('&');
}

bool isUsable(const BillingExtension::Purchase& purchase) {
    return !purchase.data.isEmpty() && purchase.state == PURCHASED && !purchase.signature.isEmpty();
}

IHttpService::Params deliveryFields(const BillingExtension::Purchase& purchase) {
    IHttpService::Params fields{{"mod", "pay"},
                                {"act", "delivery"},
                                {"api", DELIVERY_API},
                                {"uid", userField("uid")},
                                {"channel", userField("channel")},
                                {"receipt", purchase.data},
                                {"signature", purchase.signature}};
    if (isPayCenterOn() && !purchase.payload.isEmpty())
        fields.emplace_back("orderData", purchase.payload);
    return fields;
}

} // namespace

void PlayStoreAndroidPurchaseService::initialize() {
    _billing = findExtension<BillingExtension>();
    if (!_billing)
        return;
    _billing->initSucceeded.add({this, &PlayStoreAndroidPurchaseService::onInitSucceeded});
    _billing->initFailed.add({this, [this] { _isSupported = false; }});
    _billing->restoreSucceeded.add({this, &PlayStoreAndroidPurchaseService::onRestoreSucceeded});
    _billing->restoreFailed.add({this, &PlayStoreAndroidPurchaseService::onRestoreFailed});
    _billing->purchaseSucceeded.add({this, &PlayStoreAndroidPurchaseService::onPurchased});
    _billing->itemAlreadyOwned.add({this, &PlayStoreAndroidPurchaseService::onPurchased});
    _billing->purchaseFailed.add({this, &PlayStoreAndroidPurchaseService::onPurchaseFailed});
    _billing->consumeSucceeded.add({this, &PlayStoreAndroidPurchaseService::onConsumed});
    _billing->consumeFailed.add({this, &PlayStoreAndroidPurchaseService::onConsumeFailed});
    _billing->init(runtimeInfo().getConfigText(PUBLIC_KEY_SETTING));
}

void PlayStoreAndroidPurchaseService::postProductConfigLoaded(const Products& chips, const Products& mirruns,
                                                              const Products& props, const Products& cards,
                                                              const Callback<>& completion) {
    _productIds.clear();
    _products.clear();
    for (const Products* list : {&chips, &mirruns, &props, &cards}) {
        for (const auto& product : *list) {
            if (product->pid.isEmpty() || _products.contains(product->pid))
                continue;
            _productIds += product->pid;
            _products[product->pid] = product;
            product->priceFormatter = &fallbackPrice;
        }
    }
    _login->pendingCompletion = completion;
    if (!_productIds.isEmpty() && _isSupported)
        restore();
}

void PlayStoreAndroidPurchaseService::makePurchase(const Ref<ProductVO>& product, const PurchaseCompletion&) {
    if (!_isSupported)
        return showResult(UNAVAILABLE);
    if (_login->isBusy)
        return showResult(UNDER_WAY);
    if (isPayCenterOn())
        createPayCenterOrder(product);
    else
        purchase(*product);
}

void PlayStoreAndroidPurchaseService::onInitSucceeded() {
    _isSupported = true;
    if (!_productIds.isEmpty())
        restore();
}

void PlayStoreAndroidPurchaseService::restore() {
    _billing->restore(_productIds);
}

void PlayStoreAndroidPurchaseService::onRestoreSucceeded() {
    if (_login->pendingCompletion) {
        for (const QString& productId : _productIds) {
            if (const auto price = _billing->productPrice(productId)) {
                _products[productId]->price = *price;
                _products[productId]->priceFormatter = nullptr;
            }
        }
        publish();
    }
    deliver();
}

void PlayStoreAndroidPurchaseService::onRestoreFailed() {
    if (!_login->pendingCompletion)
        return;
    for (const auto& [productId, product] : _products)
        product->priceFormatter = &fallbackPrice;
    publish();
}

void PlayStoreAndroidPurchaseService::publish() {
    const Callback<> completion = *std::exchange(_login->pendingCompletion, std::nullopt);
    completion();
}

void PlayStoreAndroidPurchaseService::createPayCenterOrder(const Ref<ProductVO>& product) {
    if (!_login->isBusy) {
        _login->isBusy = true;
        AnswerWait::begin(Localization::getText("STORE.STORE_PAY_CREATE_MSG"));
    }
    const Callback<> failed{this, &PlayStoreAndroidPurchaseService::onPayCenterOrderFailed};
    httpService().POST({{"mod", "pay"}, {"act", "getPayCenterID"}, {"oid", product->orderid}},
                       {this, [this, product](const QString& reply) { onPayCenterOrder(product, reply); }},
                       failed, failed);
}

// The reply acts on the product that it was asked for, whatever the player has tapped since. An empty one
// is a failure too: the player is told that nothing was bought.
void PlayStoreAndroidPurchaseService::onPayCenterOrder(const Ref<ProductVO>& product, const QString& reply) {
    const Value order = Value::parse(reply);
    if (order["ret"].exists() && order["ret"].toString() == SUCCESS) {
        AnswerWait::endQuietly();
        return purchase(*product, order["orderid"].toString());
    }
    onPayCenterOrderFailed();
}

void PlayStoreAndroidPurchaseService::onPayCenterOrderFailed() {
    _login->isBusy = false;
    AnswerWait::end(Localization::getText("STORE.STORE_PAY_CREATE_FAILE"));
}

void PlayStoreAndroidPurchaseService::purchase(const ProductVO& product,
                                               const std::optional<QString>& payCenterOrder) {
    _login->isBusy = true;
    httpService().POST({{"mod", "tj"}, {"act", "pay"}, {"id", product.pid}});
    Utils::showTopTipById("STORE.PURCHASING_MSG");
    _billing->purchase(product.pid, IN_APP, payCenterOrder.value_or(defaultPayload(product)));
}

void PlayStoreAndroidPurchaseService::onPurchased() {
    _login->isBusy = false;
    _login->isAwaitedByThePlayer = true;
    restore();
}

void PlayStoreAndroidPurchaseService::onPurchaseFailed(const QString& productId) {
    _login->isBusy = false;
    AnalysisUtil::onEvent(AnalysisEventIds::EVT_PURCHASE_FAILED, productId);
    showResult(FAILED);
}

// Each owned purchase goes to the pay CGI once at a time; it stays owned until the CGI has answered it.
void PlayStoreAndroidPurchaseService::deliver() {
    if (_login->isBusy || !userData() || _productIds.isEmpty())
        return;
    const QString deliveryUrl = userField("PAY_CGI_ROOT").toString();
    _login->isDelivering = false;
    _login->consumeFailed = false;
    for (const QString& productId : _productIds) {
        const auto purchase = _billing->purchaseDetails(productId);
        if (!purchase || !isUsable(*purchase) || _login->awaitingDelivery.contains(productId))
            continue;
        ++_login->deliveries;
        _login->isDelivering = true;
        _login->awaitingDelivery.insert(productId);
        if (!_login->isBusy) {
            _login->isBusy = true;
            showDelivering();
        }
        const HttpResultCallback answer{
            this, [this, productId](const QString& reply) { onDelivered(productId, reply); }};
        const HttpFailureCallback failed{this, [this, productId] { onDelivered(productId, {}); }};
        if (deliveryUrl.isEmpty())
            httpService().POST(deliveryFields(*purchase), answer, failed, failed);
        else
            httpService().POST_URL(deliveryUrl, deliveryFields(*purchase), answer, failed, failed);
        _login->isBusy = false;
    }
}

// The player who has just paid waits for the answer; what is handed over again by itself says so in a tip.
void PlayStoreAndroidPurchaseService::showDelivering() {
    const QString text = Localization::getText("STORE.DELIVERING_MSG");
    if (_login->isAwaitedByThePlayer)
        AnswerWait::begin(text);
    else
        Utils::showTopTip(text);
}

void PlayStoreAndroidPurchaseService::onDelivered(const QString& productId, const QString& reply) {
    _login->deliveries = std::max(0, _login->deliveries - 1);
    _login->awaitingDelivery.erase(productId);
    const Value answer = Value::parse(reply);
    const bool isAnswered = answer.isObject() && answer["ret"].exists();
    const QString code = isAnswered ? answer["ret"].toString() : QString(UNREADABLE);
    if (_login->deliveries == 0) {
        AnswerWait::end(outcomeOf(code));
        _login->isAwaitedByThePlayer = false;
    }
    if (isAnswered) {
        if (code == SUCCESS) {
            context().dispatchEventWith(CommandEventNames::MONITOR_MONEY_VX_CHANGE);
            context().dispatchEventWith(CommandEventNames::USER_CASH_AND_BUY_CHIPS_SUCC);
            // The props and cards that came with it, which the own-props tab and the table's bag show.
            context().dispatchEventWith(CommandEventNames::ROOM_GET_USER_PROPS);
        }
        ++_login->consumptions;
        _billing->consume(productId);
    }
    if (_login->deliveries == 0)
        _login->isBusy = false;
}

void PlayStoreAndroidPurchaseService::onConsumed() {
    onConsumeAnswer();
}

// The purchase stays owned, and waits for the next restore that a login or a purchase brings: restoring at
// once would deliver it again and again while the store keeps failing.
void PlayStoreAndroidPurchaseService::onConsumeFailed() {
    _login->consumeFailed = true;
    onConsumeAnswer();
}

void PlayStoreAndroidPurchaseService::onConsumeAnswer() {
    _login->consumptions = std::max(0, _login->consumptions - 1);
    if (_login->isDelivering && _login->consumptions == 0 && !_login->consumeFailed)
        restore();
    _login->isBusy = false;
}

} // namespace cardora
