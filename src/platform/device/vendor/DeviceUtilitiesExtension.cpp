/*
 * Answers calls by name from a table of the device's facts. Two functions also have an outcome
 * that comes later, as a `status` event, apart from the value that the call returns.
 */
#include "platform/device/vendor/DeviceUtilitiesExtension.h"

#include "platform/device/Device.h"

namespace cardora {

namespace {

Value systemInfoOf(const DeviceFacts& facts) {
    return Value::object({{"model", facts.name},
                          {"os", facts.operatingSystem},
                          {"language", facts.language},
                          {"width", facts.screenSize.width()},
                          {"height", facts.screenSize.height()},
                          {"dpi", facts.density}});
}

// The whole table is built for each call and one entry is taken from it, so changed facts show at
// the next call. An empty MAC address becomes an empty value, not an empty text.
Value answersOf(const DeviceFacts& facts) {
    return Value::object({{"isNetworkAvailable", true},
                          {"getMacAddress", facts.macAddress.isEmpty() ? Value() : Value(facts.macAddress)},
                          {"getDeviceName", facts.name},
                          {"_getDeviceName", facts.name},
                          {"getDeviceId", facts.id},
                          {"_getDeviceID", facts.id},
                          {"getSystemInfo", systemInfoOf(facts)},
                          {"openSmsApp", true},
                          {"openEmailApp", true}});
}

} // namespace

Value DeviceUtilitiesExtension::answer(const QString& function) {
    // The outcome is settled now and only delivered later: a mode changed in between does not
    // alter it.
    if (function == "openNativeDialog")
        reportLater("DIALOG_CLOSE", refuses() ? "1" : "0");
    else if (function == "sendSmsDirectly")
        reportLater("SEND_SMS_RESULT", _sendsTexts && !refuses() ? "Y" : "N");
    return refuses() ? Value() : answersOf(device().facts)[function];
}

void DeviceUtilitiesExtension::reportLater(const QString& code, const QString& level) {
    answerLater({this, [this, code, level] { status.emit(code, level); }});
}

} // namespace cardora
