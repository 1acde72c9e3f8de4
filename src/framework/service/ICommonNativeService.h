#pragma once

#include "framework/service/IService.h"
#include "platform/core/Callback.h"
#include "platform/core/Duration.h"

#include <QString>

namespace cardora {

/// The one way by which the game reaches the phone itself. What the phone cannot tell reads as empty.
class ICommonNativeService : public IService {
public:
    virtual void vibrate(Duration time) = 0;
    [[nodiscard]] virtual QString getMacAddress() = 0;
    [[nodiscard]] virtual bool isNetworkAvailable() = 0;

    /// Makes the sound follow the phone's mute switch, where there is one.
    virtual void silentSwitch() = 0;

    /// Called after each login: tells the main CGI the push token as soon as there is one.
    virtual void initPushNotification() = 0;
    virtual void sendLocalNotification(const QString& message, int timestamp, const QString& title = {}) = 0;

    [[nodiscard]] virtual QString getDeviceId() = 0;
    [[nodiscard]] virtual QString getDeviceIdNew() = 0;
    [[nodiscard]] virtual QString getAndroidId() = 0;
    [[nodiscard]] virtual QString getDeviceIDFA() = 0;
    [[nodiscard]] virtual QString getDeviceName() = 0;
    [[nodiscard]] virtual QString getOpenUDID() = 0;

    /// The handler gets the pressed button's index as text, "0" for the first. It replaces one that waits.
    virtual void openNativeDialog(const QString& title, const QString& message, const QString& button1Label,
                                  const QString& button2Label, const Callback<QString>& handler) = 0;

    /// As JSON text.
    [[nodiscard]] virtual QString getSystemInfo() = 0;
};

/// Null on a platform that has no device service.
[[nodiscard]] ICommonNativeService* nativeService();

} // namespace cardora
