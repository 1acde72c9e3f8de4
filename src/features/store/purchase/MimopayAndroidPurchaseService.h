#pragma once

#include "platform/core/Callback.h"

#include <QStringList>

namespace cardora {

class DeviceUtilitiesExtension;
class GatewayExtension;

/// Takes local payments through the payment gateway's own screens, once the server has made an order: card
/// and account top-ups, bank transfers and airtime. It tells the player how each ended, tells the store's
/// pages too, and after an airtime payment offers to send its confirming SMS from the phone. Without the
/// gateway on the device every call does nothing.
class MimopayAndroidPurchaseService : public Owner {
public:
    [[nodiscard]] static MimopayAndroidPurchaseService& instance();

    MimopayAndroidPurchaseService();

    /// Whether this edition packages the gateway, without which no order can be paid through it.
    [[nodiscard]] bool isAvailable() const { return _gateway != nullptr; }

    /// With the merchant and the keys of the configuration.
    void initialize(const QString& user, const QString& productName, const QString& transactionId,
                    const QString& currency);
    void executeTopup(const QString& channel = {}, const QString& code = {});
    void executeATMs(const QString& channel = {}, const QString& code = {});
    void executeUPointAirtime(const QString& amount = {}, const QString& phoneNumber = {},
                              bool autoSend = false);
    void enableGateway(bool enabled);
    void enableLog(bool enabled);

    /// The items in order, joined by commas, leaving out the empty ones before the first that is not.
    [[nodiscard]] static QString joined(const QStringList& items);

private:
    void onSuccess(const QStringList& data);
    void onError(const QStringList& data);
    void onFatalError(const QString& data);
    void onCancel(const QString& data);
    void offerAirtimeSms();
    void sendAirtimeSms();
    void onSmsStatus(const QString& code, const QString& level);

    GatewayExtension* _gateway = nullptr;
    DeviceUtilitiesExtension* _deviceUtilities = nullptr;
    QString _smsNumber;
    QString _smsText;
    bool _isSendingSms = false;
};

} // namespace cardora
