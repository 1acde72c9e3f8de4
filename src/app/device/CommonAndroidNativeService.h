#pragma once

#include "app/device/PushRegistration.h"
#include "framework/service/ICommonNativeService.h"

namespace cardora {

class CommonUtils;
class NewVXCommon;
class VibrationExtension;

/// The device service of an Android phone. It probes once for each native extension, and whatever needs a
/// missing one gives an empty answer or does nothing.
class CommonAndroidNativeService : public ICommonNativeService {
public:
    void initialize() override;

    void vibrate(Duration time) override;
    QString getMacAddress() override;
    bool isNetworkAvailable() override;
    void silentSwitch() override {}
    void initPushNotification() override;
    void sendLocalNotification(const QString& message, int timestamp, const QString& title) override;
    QString getDeviceId() override;
    QString getDeviceIdNew() override;
    QString getAndroidId() override;
    QString getDeviceIDFA() override { return {}; }
    QString getDeviceName() override;
    QString getOpenUDID() override { return {}; }
    void openNativeDialog(const QString& title, const QString& message, const QString& button1Label,
                          const QString& button2Label, const Callback<QString>& handler) override;
    QString getSystemInfo() override;

private:
    void onDialogClose(const QString& buttonIndex);

    CommonUtils* _commonUtils = nullptr;
    NewVXCommon* _newVXCommon = nullptr;
    VibrationExtension* _vibration = nullptr;
    PushExtension* _push = nullptr;
    std::optional<PushRegistration> _pushRegistration;
    Callback<QString> _dialogCloseHandler;
};

} // namespace cardora
