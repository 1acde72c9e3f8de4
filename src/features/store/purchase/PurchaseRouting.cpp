#include "features/store/purchase/PurchaseRouting.h"

#include "domain/Amount.h"
#include "domain/CommandEventNames.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "domain/store/LocalPayChannel.h"
#include "domain/store/ProductVO.h"
#include "features/store/localpay/ProviderPopUp.h"
#include "features/store/localpay/StorePopUpAccountInputPage.h"
#include "features/store/pricing/BonusAmount.h"
#include "features/store/pricing/ProductFigures.h"
#include "features/store/purchase/IPurchaseService.h"
#include "features/store/purchase/MimopayAndroidPurchaseService.h"
#include "framework/FrameworkContext.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "framework/service/ServiceLocator.h"
#include "framework/task/LoginTime.h"
#include "framework/task/TaskExecutor.h"
#include "platform/device/Device.h"
#include "platform/device/vendor/DeviceUtilitiesExtension.h"
#include "platform/web/NativeWebView.h"
#include "ui/loading/AnswerWait.h"
#include "ui/web/WebWindow.h"
#include "util/Utils.h"
#include "util/analytics/AnalysisUtil.h"

#include <QRegularExpression>

namespace cardora {

namespace {

constexpr char CARD_GROUP[] = "1";
constexpr char ACCOUNT_GROUP[] = "2";
constexpr char ZING_PAY[] = "zingPay";
constexpr char PARTNER_PRODUCT[] = "TH_LOCAL";
constexpr char LOCAL_PAY_ON[] = "1";
constexpr char UNDER_WAY[] = "-95";
constexpr char UNSUPPORTED[] = "-93";
constexpr auto SMS_RELEASE = 5000ms;
constexpr char SMS_RESULT[] = "SEND_SMS_RESULT";
constexpr char SMS_SENT[] = "Y";
constexpr char PARTNER_HOST_SETTING[] = "PartnerPayHost";
constexpr char PARTNER_PAGE[] = "mobilemorepay.php";
constexpr char AIRTIME_CHANNEL[] = "upoint";
constexpr std::array ATM_CHANNELS{"atm_bca", "atm_bersama"};
constexpr int GATEWAY_FRAMES = 10;

enum class Kind { Chips = 1, Mirrun = 2, Props = 3, Vip = 4 };

bool isProps(const ProductVO& product) {
    return dynamic_cast<const PropsProductVO*>(&product) != nullptr;
}

bool isLocale(std::initializer_list<const char*> locales) {
    const QString current = Localization::currentLocaleId();
    return std::ranges::any_of(locales, [&](const char* locale) { return current == locale; });
}

bool opensInTheSystemBrowser() {
    return isLocale({"de_DE"});
}

// The amount that the row showed, by the row's own rule, so that the question and the row agree on what is
// bought whether or not the channel's row gives an extra of its own.
int extraPercent(const ProductVO& product) {
    return ProductFigures::shownDiscountOf(product);
}

void showResult(const QString& code) {
    if (const auto message = Localization::findMapText("STORE.BUY_RESULT_MSG", code))
        Utils::showTopTip(*message);
}

/// A price with a tenth added, worked out on its decimal digits and written as briefly as the number allows:
/// 5000 gives 5500, 12.5 gives 13.75.
QString withTenthAdded(const QString& price) {
    static const QRegularExpression decimal("^\\s*(\\d+)(?:\\.(\\d+))?\\s*$");
    const auto parts = decimal.match(price);
    if (!parts.hasMatch())
        return QString::number(Value(price).toNumber() * 1.1, 'g', 15);
    // Eleven times the digits, with one decimal place more than the price has.
    const qsizetype places = parts.capturedLength(2) + 1;
    const QString digits = QString::number((parts.captured(1) + parts.captured(2)).toULongLong() * 11)
                               .rightJustified(places + 1, '0');
    QString decimals = digits.right(places);
    while (decimals.endsWith('0'))
        decimals.chop(1);
    const QString whole = digits.left(digits.size() - places);
    return decimals.isEmpty() ? whole : whole + '.' + decimals;
}

QString productText(const ProductVO& product) {
    if (isChips(product)) {
        const qint64 amount = discountedAmount(product.num, extraPercent(product), Rounding::Down);
        return Localization::getText("STORE.STORE_POPUP_CHIPS_TEXT", Amount(amount));
    }
    if (isProps(product))
        return product.displayName;
    const qint64 amount = discountedAmount(product.num, extraPercent(product), Rounding::Up);
    return Localization::getText("STORE.STORE_POPUP_VX_TEXT", Amount(amount));
}

QString smsPriceText(const ProductVO& product) {
    if (product.localPayData && product.localPayData->stab() == ZING_PAY)
        return withTenthAdded(product.localPayPrice) + product.localPayUnit;
    return product.price;
}

bool isAnswered(const Value& answer) {
    return answer.isObject() && answer["ret"].exists() && answer["ret"].toString() == "0";
}

} // namespace

PurchaseRouting::PurchaseRouting(std::function<QString()> shownPage) : _shownPage(std::move(shownPage)) {
    _deviceUtilities = findExtension<DeviceUtilitiesExtension>();
    if (_deviceUtilities)
        _deviceUtilities->status.add({this, &PurchaseRouting::onSmsStatus});
}

void PurchaseRouting::startLogin() {
    endSmsWait();
    _smsProduct = nullptr;
}

void PurchaseRouting::makePurchase(const Ref<ProductVO>& product) {
    if (!product)
        return;
    const LocalPayChannel* channel = product->localPayData.get();
    const QString group = channel ? channel->payType() : QString();
    if (group == CARD_GROUP) {
        if (product->isSpecialLocalPay)
            return payOnWebPage(product, true);
        if (product->isSmslocalPay)
            return payBySms(product);
        return payOnWebPage(product, false);
    }
    if (group == ACCOUNT_GROUP && channel->stab() == ZING_PAY && product->isSmslocalPay)
        return payBySms(product);
    if (group == ACCOUNT_GROUP && !channel->hasMimopay())
        return payOnWebPage(product, false);
    if (channel && channel->isMimopay())
        return payByGateway(product);
    if (product->id == PARTNER_PRODUCT && userField("islocalpay").toString() == LOCAL_PAY_ON &&
        isLocale({"th_TH"}))
        return payOnPartnerPage(*product);
    payInAppStore(product);
}

int PurchaseRouting::kindCode(const ProductVO& product) const {
    if (isChips(product))
        return int(Kind::Chips);
    if (isProps(product)) {
        const QString page = _shownPage();
        if (page == "STORE_PROPS_PAGE")
            return int(Kind::Props);
        if (page == "STORE_VIP_PAGE")
            return int(Kind::Vip);
    }
    return int(Kind::Mirrun);
}

// The order is awaited however long it takes, and one that does not come says that nothing was bought. Once
// its page is closed the balances and the props are asked for, since a push may have gone with a link that
// broke.
void PurchaseRouting::payOnWebPage(const Ref<ProductVO>& product, bool isFree) {
    // A page that this machine cannot show is not ordered, or its order would wait in the history for ever.
    if (!opensInTheSystemBrowser() && !NativeWebView::canShowPages())
        return Utils::showTopTipById("COMMON.WEB_PAGE_UNAVAILABLE");
    const LocalPayChannel& channel = *product->localPayData;
    AnswerWait::begin(Localization::getText("STORE.STORE_PAY_CREATE_MSG"));
    const HttpResultCallback answer{this, [this, pid = product->pid](const QString& reply) {
                                        const Value page = Value::parse(reply);
                                        if (!page.isObject() || page["url"].toString().isEmpty())
                                            return onWebOrderFailed();
                                        AnswerWait::endQuietly();
                                        AnalysisUtil::onEvent(AnalysisEventIds::EVT_PURCHASE_WEB, pid);
                                        openPaymentPage(page["url"].toString());
                                    }};
    const HttpFailureCallback failed{this, &PurchaseRouting::onWebOrderFailed};
    httpService().POST({{"mod", "morePay"},
                        {"act", "url"},
                        {"tab", channel.tab()},
                        {"payType", channel.payType()},
                        {"stab", channel.stab()},
                        {"type", isChips(*product) ? "1" : "2"},
                        {"id", Value(product->id).toLong()},
                        {"price", isFree ? QString("0") : product->localPayPrice},
                        {"oid", product->orderid}},
                       answer, failed, failed);
}

void PurchaseRouting::onWebOrderFailed() {
    AnswerWait::end(Localization::getText("STORE.STORE_PAY_CREATE_FAILE"));
}

void PurchaseRouting::openPaymentPage(const QString& url) {
    if (opensInTheSystemBrowser())
        return device().openUrl(url);
    WebWindow& window = WebWindow::instance();
    window.openAndGo(url, false, {}, {}, {}, {}, false);
    if (!window.isOpen())
        return;
    _isPaymentPageOpen = true;
    window.removedFromStage.add({this, &PurchaseRouting::onPaymentPageClosed});
}

void PurchaseRouting::onPaymentPageClosed() {
    if (!std::exchange(_isPaymentPageOpen, false))
        return;
    WebWindow::instance().removedFromStage.remove({this, &PurchaseRouting::onPaymentPageClosed});
    context().dispatchEventWith(CommandEventNames::MONITOR_MONEY_VX_CHANGE);
    context().dispatchEventWith(CommandEventNames::ROOM_GET_USER_PROPS);
}

void PurchaseRouting::payBySms(const Ref<ProductVO>& product) {
    if (_isSmsBusy)
        return showResult(UNDER_WAY);
    if (product->isBigMoney <= 0)
        return confirmSms(product);
    _smsProduct = product;
    if (!_providers)
        _providers = make<ProviderPopUp>(Callback<>{this, [this] {
                                                        if (_smsProduct)
                                                            confirmSms(_smsProduct);
                                                    }});
    _providers->show(product->providers);
}

void PurchaseRouting::confirmSms(const Ref<ProductVO>& product) {
    const Callback<DialogCallback> answer{this, [this, product](DialogCallback choice) {
                                              if (choice == DialogCallback::CONFIRM)
                                                  orderSms(product);
                                          }};
    context().dispatchEventWith(
        UIEventNames::OPEN_DIALOG,
        DialogRequest{.message = Localization::getText("STORE.STORE_LOCAL_PAY_CONFIRM_SEND_SMS",
                                                       smsPriceText(*product), productText(*product)),
                      .confirm = Localization::getText("COMMON.CONFIRM"),
                      .cancel = Localization::getText("COMMON.CANCEL"),
                      .callback = answer});
}

void PurchaseRouting::orderSms(const Ref<ProductVO>& product) {
    const bool isVmg = isLocale({"vn_VN", "vn_VN_selka"});
    if (!isVmg && !isLocale({"id_ID", "id_ID_selka"}))
        return;
    const int order = ++_smsOrder;
    const HttpResultCallback answer{this, [this, order](const QString& reply) {
                                        if (order == _smsOrder)
                                            onSmsOrder(reply);
                                    }};
    const HttpFailureCallback failed{this, [this, order] {
                                         if (order == _smsOrder)
                                             onSmsOrder({});
                                     }};
    IHttpService::Params fields{{"mod", isVmg ? "vmgPay" : "zingPay"},
                                {"act", "getOrderId"},
                                {"payType", kindCode(*product)},
                                {"stab", product->localPayData ? product->localPayData->stab() : QString()},
                                {"id", product->smsLocalPayPhoneNum},
                                {"oid", product->orderid}};
    if (isVmg) {
        QString network;
        const int chosen = _providers ? _providers->groupIndex() : -1;
        if (product->isBigMoney > 0 && chosen >= 0 && chosen < product->providers.size())
            network = product->providers[chosen];
        fields.emplace_back("provider", network);
    }
    httpService().POST(fields, answer, failed, failed);
}

void PurchaseRouting::onSmsOrder(const QString& reply) {
    const Value order = Value::parse(reply);
    if (!isAnswered(order))
        return Utils::showTopTipById("STORE.STORE_LOCAL_PAY_SMS_SEND_FAILE");
    if (_isSmsBusy)
        return showResult(UNDER_WAY);
    sendSms(order["sid"].toString(), order["Message"].toString());
}

void PurchaseRouting::sendSms(const QString& number, const QString& message) {
    Utils::showTopTipById("STORE.STORE_LOCAL_PAY_SMS_SENDING");
    if (!_deviceUtilities)
        return;
    _isSmsBusy = true;
    _deviceUtilities->call("sendSmsDirectly", {number, message});
    _smsRelease = setTimeout(SMS_RELEASE, {this, &PurchaseRouting::endSmsWait});
}

void PurchaseRouting::onSmsStatus(const QString& code, const QString& level) {
    if (code != SMS_RESULT || !_isSmsBusy)
        return;
    endSmsWait();
    Utils::showTopTipById(level == SMS_SENT ? "STORE.STORE_LOCAL_PAY_SMS_SEND_SUCC"
                                            : "STORE.STORE_LOCAL_PAY_SMS_SEND_FAILE");
}

void PurchaseRouting::endSmsWait() {
    _isSmsBusy = false;
    _smsRelease.cancel();
}

// The answer acts on the product that it was asked for, whatever the player has tapped since.
void PurchaseRouting::payByGateway(const Ref<ProductVO>& product) {
    if (!MimopayAndroidPurchaseService::instance().isAvailable())
        return showResult(UNSUPPORTED);
    const HttpResultCallback answer{
        this, [this, product](const QString& reply) { onGatewayOrder(product, reply); }};
    const HttpFailureCallback failed{Callback<>(&Utils::badNetworkHandler)};
    httpService().POST({{"mod", "mimopay"},
                        {"act", "getOrderId"},
                        {"payType", kindCode(*product)},
                        {"oid", product->orderid}},
                       answer, failed, failed);
}

void PurchaseRouting::onGatewayOrder(const Ref<ProductVO>& product, const QString& reply) {
    const Value order = Value::parse(reply);
    if (!isAnswered(order))
        return;
    showResult(UNDER_WAY);
    auto& gateway = MimopayAndroidPurchaseService::instance();
    gateway.initialize(userField("uid").toString(), product->localPayPrice, order["orderId"].toString(),
                       product->localPayUnit);
    gateway.enableLog(true);
    gateway.enableGateway(true);
    const QString channel = product->localPayData ? product->localPayData->stab() : QString();
    if (channel == AIRTIME_CHANNEL) {
        Ref<StorePopUpAccountInputPage>& page = *_phonePage;
        if (!page)
            page = make<StorePopUpAccountInputPage>();
        return page->show(product);
    }
    const bool isAtm = std::ranges::find(ATM_CHANNELS, channel) != ATM_CHANNELS.end();
    taskExecutor().callLater({this,
                              [channel, isAtm, price = product->localPayPrice] {
                                  auto& gateway = MimopayAndroidPurchaseService::instance();
                                  if (isAtm)
                                      gateway.executeATMs(channel, price);
                                  else
                                      gateway.executeTopup(channel);
                              }},
                             GATEWAY_FRAMES);
}

void PurchaseRouting::payOnPartnerPage(const ProductVO& product) {
    AnalysisUtil::onEvent(AnalysisEventIds::EVT_PURCHASE_WEB, product.pid);
    QString address = runtimeInfo().getConfigText(PARTNER_HOST_SETTING) + PARTNER_PAGE +
                      "?paytype=" + (isChips(product) ? "1" : "2");
    for (const auto& [name, value] : httpService().getDefaultParams())
        address += '&' + name + '=' + value.toString();
    WebWindow::instance().openAndGo(address, true);
}

void PurchaseRouting::payInAppStore(const Ref<ProductVO>& product) {
    AnalysisUtil::onEvent(AnalysisEventIds::EVT_PURCHASE, product->pid);
    auto* service = ServiceLocator::firstService<IPurchaseService>();
    if (!service)
        return showResult(UNSUPPORTED);
    const bool isPropsProduct = isProps(*product);
    service->makePurchase(product,
                          {this, [isPropsProduct, pid = product->pid](bool isDone, const QString& message) {
                               if (!isDone)
                                   AnalysisUtil::onEvent(AnalysisEventIds::EVT_PURCHASE_FAILED, pid);
                               Utils::showTopTip(message);
                               if (isPropsProduct)
                                   context().dispatchEventWith(CommandEventNames::ROOM_GET_USER_PROPS);
                           }});
}

} // namespace cardora
