/*
 * Records each call to the gateway and raises no outcome by itself. A test plays the gateway's
 * part with `succeed`, `fail`, `failFatally` or `cancel`, which emit the matching signal after the
 * common delay. The mode is not looked at here, so calls are recorded and outcomes raised in any
 * mode.
 */
#include "platform/device/vendor/GatewayExtension.h"

namespace cardora {

namespace {

Value::Array textsOf(const QStringList& texts) {
    Value::Array values;
    for (const QString& text : texts)
        values.emplace_back(text);
    return values;
}

} // namespace

void GatewayExtension::initialize(const QString& user, const QString& merchant, const QString& product,
                                  const QString& transaction, const QString& firstKey,
                                  const QString& secondKey, const QString& currency) {
    // The arguments are recorded in the order of the parameters, so `callsOf("initialize")` gives
    // the user at index 0 and the currency at index 6.
    record("initialize", textsOf({user, merchant, product, transaction, firstKey, secondKey, currency}));
}

void GatewayExtension::executeTopup(const QString& channel, const QString& code) {
    record("executeTopup", textsOf({channel, code}));
}

void GatewayExtension::executeATMs(const QString& channel, const QString& amountOrCode) {
    record("executeATMs", textsOf({channel, amountOrCode}));
}

void GatewayExtension::executeUPointAirtime(const QString& amount, const QString& phoneNumber,
                                            bool sendsSmsItself) {
    // Listed directly and not through `textsOf`, since the last argument is recorded as a boolean.
    record("executeUPointAirtime", {amount, phoneNumber, sendsSmsItself});
}

void GatewayExtension::enableGateway(bool enabled) {
    record("enableGateway", {enabled});
}

void GatewayExtension::enableLog(bool enabled) {
    record("enableLog", {enabled});
}

// The data is copied into the timer's function, as the caller's list may be gone when the signal
// goes out.
void GatewayExtension::succeed(const QStringList& data) {
    answerLater({this, [this, data] { succeeded.emit(data); }});
}

void GatewayExtension::fail(const QStringList& data) {
    answerLater({this, [this, data] { failed.emit(data); }});
}

void GatewayExtension::failFatally(const QString& data) {
    answerLater({this, [this, data] { failedFatally.emit(data); }});
}

void GatewayExtension::cancel(const QString& data) {
    answerLater({this, [this, data] { canceled.emit(data); }});
}

} // namespace cardora
