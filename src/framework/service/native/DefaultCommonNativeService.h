/*
 * Stands in for a phone's device service where there is no phone to ask: the actions return at
 * once without effect, and the queries give constants. Only getMacAddress() and getOpenUDID() give
 * a text, the same on every machine, so neither can tell two desktops apart.
 */
#pragma once

#include "framework/service/ICommonNativeService.h"

namespace cardora {

/// The device service of a desktop: fixed answers, and nothing done.
class DefaultCommonNativeService : public ICommonNativeService {
public:
    void vibrate(Duration) override {}

    /// The colons are the full-width ones, U+FF1A.
    QString getMacAddress() override { return "02：CA：4D：07：A0：01"; }
    bool isNetworkAvailable() override { return true; }
    void silentSwitch() override {}
    void initPushNotification() override {}
    void sendLocalNotification(const QString&, int, const QString&) override {}
    QString getDeviceId() override { return {}; }
    QString getDeviceIdNew() override { return {}; }
    QString getAndroidId() override { return {}; }
    QString getDeviceIDFA() override { return {}; }
    QString getDeviceName() override { return {}; }
    QString getOpenUDID() override { return "c4d07a5e1b93f6280d7ec15a49b3860f2e71d5ac"; }
    // The callback is dropped uncalled, so a flow that waits for the pressed button gets no
    // further.
    void openNativeDialog(const QString&, const QString&, const QString&, const QString&,
                          const Callback<QString>&) override {}
    QString getSystemInfo() override { return {}; }
};

} // namespace cardora
