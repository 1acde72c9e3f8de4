#include "framework/service/native/CommonUtils.h"

#include "framework/RuntimeInfo.h"
#include "framework/service/native/CommonUtilsEvent.h"
#include "framework/support/Singleton.h"
#include "platform/device/vendor/DeviceUtilitiesExtension.h"

namespace cardora {

namespace {

constexpr int NETWORK_CODE_LENGTH = 5;

constexpr Event<QString> FORWARDED_EVENTS[] = {CommonUtilsEvent::DIALOG_CLOSE, CommonUtilsEvent::ERROR,
                                               CommonUtilsEvent::SMS_SEND_RESULT,
                                               CommonUtilsEvent::EMAIL_SEND_RESULT};

} // namespace

CommonUtils::CommonUtils() : _context(findExtension<DeviceUtilitiesExtension>()) {
    if (_context)
        _context->status.add({this, &CommonUtils::onStatus});
    if (isAndroid())
        call("setDeskShortcut");
}

CommonUtils& CommonUtils::instance() {
    return Singleton::getInstance<CommonUtils>();
}

bool CommonUtils::isAndroid() {
    return runtimeInfo().isAndroid();
}

bool CommonUtils::isIos() {
    return runtimeInfo().isIOS();
}

void CommonUtils::openNativeDialog(const QString& title, const QString& message, const QString& button1Txt,
                                   const QString& button2Txt) {
    call("openNativeDialog",
         {title.trimmed(), message.trimmed(), button1Txt.trimmed(), button2Txt.trimmed()});
}

bool CommonUtils::isNetworkAvailable() {
    return call("isNetworkAvailable").isTruthy();
}

QString CommonUtils::getMacAddress() {
    const auto answer = call("getMacAddress");
    return answer.isString() ? answer.toString() : QString();
}

QString CommonUtils::getDeviceName() {
    return call(isIos() ? "_getDeviceName" : "getDeviceName").toString();
}

QString CommonUtils::getDeviceId() {
    return call(isIos() ? "_getDeviceID" : "getDeviceId").toString();
}

QString CommonUtils::getDeviceIDFA() {
    return call("_getDeviceIDFA").toString();
}

Value CommonUtils::getSystemInfo() {
    if (!isAndroid() || !_context)
        return {};
    _context->sharedData = Value::object();
    return call("getSystemInfo");
}

QString CommonUtils::getIMSI() {
    return isAndroid() ? call("getIMSI").toString() : QString();
}

bool CommonUtils::isChinaMobile() {
    const auto code = networkCode();
    return code == "46000" || code == "46002";
}

bool CommonUtils::isChinaUnicom() {
    return networkCode() == "46001";
}

bool CommonUtils::isChinaTelecom() {
    return networkCode() == "46003";
}

void CommonUtils::sendSmsDirectly(const QString& sendTo, const QString& content,
                                  const Callback<bool>& callback) {
    if (!isAndroid() || _sendSmsCallback)
        return;
    _sendSmsCallback = callback;
    call("sendSmsDirectly", {sendTo, content});
}

bool CommonUtils::openSmsApp(const QString& content) {
    return call("openSmsApp", {content}).isTruthy();
}

bool CommonUtils::openEmailApp(const QString& subject, const QString& content) {
    return call("openEmailApp", {subject, content}).isTruthy();
}

Value CommonUtils::call(const QString& function, const Value::Array& arguments) {
    return _context ? _context->call(function, arguments) : Value();
}

QString CommonUtils::networkCode() {
    return call("getIMSI").toString().left(NETWORK_CODE_LENGTH);
}

void CommonUtils::onStatus(const QString& code, const QString& level) {
    dispatchEventWith(CommonUtilsEvent::TRACE, QString("[CommonUtils]  code=%1 level=%2").arg(code, level));
    if (code == "SEND_SMS_RESULT")
        finishSms(level == "Y");
    for (const auto event : FORWARDED_EVENTS) {
        if (code.toStdString() == event.name)
            dispatchEventWith(event, level);
    }
}

void CommonUtils::finishSms(bool sent) {
    if (const auto callback = std::exchange(_sendSmsCallback, std::nullopt))
        (*callback)(sent);
}

} // namespace cardora
