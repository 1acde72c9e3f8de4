#pragma once

#include "platform/core/Signal.h"
#include "platform/device/vendor/VendorExtension.h"

#include <QStringList>

namespace cardora {

/// Stands in for the payment gateway's native extension, whose own screens take local payments. The desktop
/// has no gateway, so it is absent until a test makes it work; it then records every call, and the test
/// raises one of its four outcomes, each with the data that the gateway sends.
class GatewayExtension : public VendorExtension {
public:
    GatewayExtension() : VendorExtension(Mode::Absent) {}

    /// With the gateway's list of texts.
    Signal<QStringList> succeeded;
    Signal<QStringList> failed;
    /// With the JSON text of a list of texts.
    Signal<QString> failedFatally;
    Signal<QString> canceled;

    void initialize(const QString& user, const QString& merchant, const QString& product,
                    const QString& transaction, const QString& firstKey, const QString& secondKey,
                    const QString& currency);
    void executeTopup(const QString& channel, const QString& code);
    void executeATMs(const QString& channel, const QString& amountOrCode);
    void executeUPointAirtime(const QString& amount, const QString& phoneNumber, bool sendsSmsItself);
    void enableGateway(bool enabled);
    void enableLog(bool enabled);

    /// The outcomes, on a later frame as the gateway's screens would end; for tests.
    void succeed(const QStringList& data);
    void fail(const QStringList& data);
    void failFatally(const QString& data);
    void cancel(const QString& data);
};

} // namespace cardora
