#pragma once

#include "platform/core/Signal.h"
#include "platform/device/vendor/VendorExtension.h"

namespace cardora {

/// Stands in for the general push-notification extension. It answers each registration with a token made
/// from the device's id, or with a refusal.
class PushExtension : public VendorExtension {
public:
    Signal<QString> permissionGivenWithToken;
    Signal<> permissionRefused;

    void registerForPush(const QString& projectId);
    void sendLocalNotification(const QString& message, int timestamp, const QString& title);

private:
    void answerRegistration();
};

} // namespace cardora
