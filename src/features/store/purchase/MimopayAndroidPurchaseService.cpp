/*
 * Passes payment calls to the gateway extension and turns its four outcomes into a tip for the
 * player, a command event for the rest of the program and, where there are texts, a dialog. An
 * airtime success takes a longer path: its text and number are kept, the player is asked whether
 * to send the message, and the device extension sends it and reports back through onSmsStatus.
 * Either extension may be absent, and calls that need the gateway then do nothing.
 */
#include "features/store/purchase/MimopayAndroidPurchaseService.h"

#include "domain/CommandEventNames.h"
#include "domain/UIEventNames.h"
#include "domain/notices/DialogRequest.h"
#include "framework/FrameworkContext.h"
#include "framework/RuntimeInfo.h"
#include "framework/localization/Localization.h"
#include "framework/support/Singleton.h"
#include "platform/core/Value.h"
#include "platform/device/vendor/DeviceUtilitiesExtension.h"
#include "platform/device/vendor/GatewayExtension.h"
#include "util/Utils.h"

namespace cardora {

namespace {

constexpr char AIRTIME[] = "upoint_airtime";
// The marker, the message text and the number to send it to, in that order.
constexpr qsizetype AIRTIME_ITEMS = 3;
constexpr char CANCELED[] = "canceled";
constexpr char SMS_RESULT[] = "SEND_SMS_RESULT";
constexpr char SMS_SENT[] = "Y";

void showResult(const char* code) {
    // A code without a text of its own gives an empty tip text.
    Utils::showTopTip(Localization::findMapText("STORE.BUY_RESULT_MSG", code).value_or(QString()));
}

/// The gateway's texts sent as the JSON text of a list; nothing when they do not read as one.
QStringList listOf(const QString& json) {
    const Value list = Value::parse(json);
    QStringList items;
    // Text that parses to something other than a list gives no items, and showTexts then opens no
    // dialog.
    if (!list.isArray())
        return items;
    for (const Value& item : list.items())
        items.append(item.toString());
    return items;
}

void showTexts(const QStringList& items) {
    if (items.isEmpty())
        return;
    context().dispatchEventWith(UIEventNames::OPEN_DIALOG,
                                DialogRequest{.message = MimopayAndroidPurchaseService::joined(items),
                                              .confirm = Localization::getText("COMMON.CONFIRM")});
}

} // namespace

MimopayAndroidPurchaseService& MimopayAndroidPurchaseService::instance() {
    return Singleton::getInstance<MimopayAndroidPurchaseService>();
}

MimopayAndroidPurchaseService::MimopayAndroidPurchaseService() {
    // Looked up once and kept for the life of the service; the handlers are attached here, before
    // a payment can be started through it.
    _gateway = findExtension<GatewayExtension>();
    if (_gateway) {
        _gateway->succeeded.add({this, &MimopayAndroidPurchaseService::onSuccess});
        _gateway->failed.add({this, &MimopayAndroidPurchaseService::onError});
        _gateway->failedFatally.add({this, &MimopayAndroidPurchaseService::onFatalError});
        _gateway->canceled.add({this, &MimopayAndroidPurchaseService::onCancel});
    }
    _deviceUtilities = findExtension<DeviceUtilitiesExtension>();
    if (_deviceUtilities)
        _deviceUtilities->status.add({this, &MimopayAndroidPurchaseService::onSmsStatus});
}

void MimopayAndroidPurchaseService::initialize(const QString& user, const QString& productName,
                                               const QString& transactionId, const QString& currency) {
    // Without the gateway the settings are not read either.
    if (!_gateway)
        return;
    const RuntimeInfo& settings = runtimeInfo();
    // The merchant code and both keys come from the runtime settings; the caller supplies what
    // belongs to this one purchase.
    _gateway->initialize(user, settings.getConfigText("GatewayMerchantCode"), productName, transactionId,
                         settings.getConfigText("GatewayFirstKey"),
                         settings.getConfigText("GatewaySecondKey"), currency);
}

void MimopayAndroidPurchaseService::executeTopup(const QString& channel, const QString& code) {
    if (_gateway)
        _gateway->executeTopup(channel, code);
}

void MimopayAndroidPurchaseService::executeATMs(const QString& channel, const QString& code) {
    if (_gateway)
        _gateway->executeATMs(channel, code);
}

void MimopayAndroidPurchaseService::executeUPointAirtime(const QString& amount, const QString& phoneNumber,
                                                         bool autoSend) {
    if (_gateway)
        _gateway->executeUPointAirtime(amount, phoneNumber, autoSend);
}

void MimopayAndroidPurchaseService::enableGateway(bool enabled) {
    if (_gateway)
        _gateway->enableGateway(enabled);
}

void MimopayAndroidPurchaseService::enableLog(bool enabled) {
    if (_gateway)
        _gateway->enableLog(enabled);
}

QString MimopayAndroidPurchaseService::joined(const QStringList& items) {
    QStringList shown = items;
    // Only empty items at the front are dropped. From "", "", "a", "", "b" the result is "a,,b":
    // the gap in the middle stays, and a list of nothing but empty items gives an empty string.
    while (!shown.isEmpty() && shown.front().isEmpty())
        shown.removeFirst();
    return shown.join(',');
}

void MimopayAndroidPurchaseService::onSuccess(const QStringList& data) {
    // The tip and the event come before the data is looked at, so a success without texts is still
    // announced.
    showResult("0");
    context().dispatchEventWith(CommandEventNames::STORE_MIMOPAY_PURCHASE_SUCCESSED);
    if (data.isEmpty())
        return;
    // The size is checked before items 1 and 2 are read. A list that starts with the marker but
    // has fewer than three items falls through to the plain dialog.
    if (data.front() == AIRTIME && data.size() >= AIRTIME_ITEMS) {
        // Kept in members because the message is sent later, when the player answers; another
        // airtime success before then replaces both.
        _smsText = data[1];
        _smsNumber = data[2];
        return offerAirtimeSms();
    }
    showTexts(data);
}

void MimopayAndroidPurchaseService::onError(const QStringList& data) {
    showResult("-96");
    context().dispatchEventWith(CommandEventNames::STORE_MIMOPAY_PURCHASE_ERROR);
    showTexts(data);
}

void MimopayAndroidPurchaseService::onFatalError(const QString& data) {
    showResult("-96");
    context().dispatchEventWith(CommandEventNames::STORE_MIMOPAY_PURCHASE_FETAL_ERROR);
    // Fatal errors and cancellations bring one JSON string, unlike successes and plain errors,
    // which bring a ready list; listOf makes them alike for showTexts.
    showTexts(listOf(data));
}

void MimopayAndroidPurchaseService::onCancel(const QString& data) {
    // Shown as it stands, without a lookup in the localized texts.
    Utils::showTopTip(CANCELED);
    context().dispatchEventWith(CommandEventNames::STORE_MIMOPAY_PURCHASE_CANCELED);
    showTexts(listOf(data));
}

void MimopayAndroidPurchaseService::offerAirtimeSms() {
    // The answer reads the members when the player chooses, not when the dialog opens. Anything
    // but a confirmation leaves the sending to the player.
    const Callback<DialogCallback> answer{this, [this](DialogCallback choice) {
                                              if (choice != DialogCallback::CONFIRM)
                                                  return;
                                              // Both are emptied once a message is handed over, so
                                              // a further confirmation without new data ends here
                                              // with the failure tip instead of sending again.
                                              if (_smsNumber.isEmpty() || _smsText.isEmpty())
                                                  return Utils::showTopTipById(
                                                      "STORE.STORE_LOCAL_PAY_SMS_SEND_FAILE");
                                              sendAirtimeSms();
                                          }};
    context().dispatchEventWith(
        UIEventNames::OPEN_DIALOG,
        DialogRequest{.message = Localization::getText("STORE.STORE_LOCAL_PAY_UPOINT_PAGE_SEND_SMS_TIP",
                                                       _smsText, _smsNumber),
                      .confirm = Localization::getText("STORE.STORE_LOCAL_PAY_UPOINT_PAGE_AUTO_SEND_SMS"),
                      .cancel = Localization::getText("STORE.STORE_LOCAL_PAY_UPOINT_PAGE_SELF_SEND_SMS"),
                      .callback = answer});
}

void MimopayAndroidPurchaseService::sendAirtimeSms() {
    Utils::showTopTipById("STORE.STORE_LOCAL_PAY_SMS_SENDING");
    if (!_deviceUtilities)
        return;
    // Set before the call, so that a status arriving while the call is still running is already
    // recognised as the answer to it.
    _isSendingSms = true;
    // The number goes first and the text second, the reverse of the order in the dialog's message.
    // Taking them with exchange leaves both members empty for the next offer.
    _deviceUtilities->call("sendSmsDirectly", {std::exchange(_smsNumber, {}), std::exchange(_smsText, {})});
}

void MimopayAndroidPurchaseService::onSmsStatus(const QString& code, const QString& level) {
    // The code is compared first, so an unrelated device status leaves the flag alone. The first
    // SMS result clears it, and further results are ignored until another message is sent.
    if (code != SMS_RESULT || !std::exchange(_isSendingSms, false))
        return;
    // A level other than "Y" counts as a failure, an empty one included.
    Utils::showTopTipById(level == SMS_SENT ? "STORE.STORE_LOCAL_PAY_SMS_SEND_SUCC"
                                            : "STORE.STORE_LOCAL_PAY_SMS_SEND_FAILE");
}

} // namespace cardora
