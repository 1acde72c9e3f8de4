/*
 * Answers device questions by passing them to the native helpers that were found at start.
 * `initialize` probes for the extensions and sets the pointers, and the other methods test those
 * pointers before use, so a null pointer is how a missing extension is remembered. Two things
 * outlast a call: the MAC address, kept in a cookie, and the handler of the open dialog, kept
 * until the dialog closes.
 */
#include "app/device/CommonAndroidNativeService.h"

#include "domain/CookieKeys.h"
#include "framework/service/ICookieService.h"
#include "framework/service/native/CommonUtils.h"
#include "framework/service/native/CommonUtilsEvent.h"
#include "framework/service/native/NewVXCommon.h"
#include "platform/device/vendor/DeviceIdsExtension.h"
#include "platform/device/vendor/DeviceUtilitiesExtension.h"
#include "platform/device/vendor/PushExtension.h"
#include "platform/device/vendor/VibrationExtension.h"
#include "platform/device/vendor/XinGeExtension.h"
#include "util/Utils.h"

namespace cardora {

// Must run before `initPushNotification`, which uses `_pushRegistration` without testing it.
void CommonAndroidNativeService::initialize() {
    // The extension is only probed for here; the calls themselves go through the shared
    // CommonUtils, which also reports the closing of a dialog.
    if (findExtension<DeviceUtilitiesExtension>()) {
        _commonUtils = &CommonUtils::instance();
        _commonUtils->addEventListener(CommonUtilsEvent::DIALOG_CLOSE,
                                       {this, &CommonAndroidNativeService::onDialogClose});
    }
    _vibration = findExtension<VibrationExtension>();
    _push = findExtension<PushExtension>();
    // Built even when both extensions are missing, since it takes null for either and then ignores
    // logins.
    _pushRegistration.emplace(_push, findExtension<XinGeExtension>());
    if (findExtension<DeviceIdsExtension>())
        _newVXCommon = &NewVXCommon::getInstance();
}

void CommonAndroidNativeService::vibrate(Duration time) {
    if (_vibration)
        _vibration->vibrate(time);
}

QString CommonAndroidNativeService::getMacAddress() {
    auto mac = cookieService().readString(CookieKeys::ANDROID_MAC);
    // Without the utilities the empty answer is not stored, so no made-up address gets into the
    // cookie.
    if (!mac.isEmpty() || !_commonUtils)
        return mac;
    mac = _commonUtils->getMacAddress();
    if (mac.isEmpty())
        mac = Utils::getRandomMac();
    // Stored even when it is random: a second call would otherwise draw another address, and the
    // device would seem to change.
    cookieService().writeString(CookieKeys::ANDROID_MAC, mac);
    return mac;
}

bool CommonAndroidNativeService::isNetworkAvailable() {
    return _commonUtils && _commonUtils->isNetworkAvailable();
}

void CommonAndroidNativeService::initPushNotification() {
    _pushRegistration->registerLogin();
}

void CommonAndroidNativeService::sendLocalNotification(const QString& message, int timestamp,
                                                       const QString& title) {
    if (_push)
        _push->sendLocalNotification(message, timestamp, title);
}

QString CommonAndroidNativeService::getDeviceId() {
    return _commonUtils ? _commonUtils->getDeviceId() : QString();
}

QString CommonAndroidNativeService::getDeviceIdNew() {
    return _newVXCommon ? _newVXCommon->getDeviceId() : QString();
}

QString CommonAndroidNativeService::getAndroidId() {
    return _newVXCommon ? _newVXCommon->getAndroidID() : QString();
}

QString CommonAndroidNativeService::getDeviceName() {
    return _commonUtils ? _commonUtils->getDeviceName() : QString();
}

void CommonAndroidNativeService::openNativeDialog(const QString& title, const QString& message,
                                                  const QString& button1Label, const QString& button2Label,
                                                  const Callback<QString>& handler) {
    if (!_commonUtils)
        return;
    // Set before the dialog opens, so that it is in place however soon the close event comes.
    // There is one slot, so a newer dialog's handler replaces the older one.
    _dialogCloseHandler = handler;
    _commonUtils->openNativeDialog(title, message, button1Label, button2Label);
}

QString CommonAndroidNativeService::getSystemInfo() {
    const auto info = _commonUtils ? _commonUtils->getSystemInfo() : Value();
    return (info.exists() ? info : Value("")).toJson();
}

void CommonAndroidNativeService::onDialogClose(const QString& buttonIndex) {
    // The slot is emptied before the handler runs. The handler can thus open another dialog, and
    // the handler set for that one is not wiped on return.
    std::exchange(_dialogCloseHandler, {})(buttonIndex);
}

} // namespace cardora
