/*
 * Records registrations and notifications; a registration is answered later by one of two signals,
 * a notification by none.
 */
#include "platform/device/vendor/PushExtension.h"

#include "platform/core/Digest.h"
#include "platform/device/Device.h"

namespace cardora {

void PushExtension::registerForPush(const QString& projectId) {
    record("registerForPush", {projectId});
    answerLater({this, &PushExtension::answerRegistration});
}

void PushExtension::sendLocalNotification(const QString& message, int timestamp, const QString& title) {
    record("sendLocalNotification", {message, timestamp, title});
}

// The mode is read when the answer falls due. The token is a digest of the device's id, so
// repeated registrations give the same one.
void PushExtension::answerRegistration() {
    if (refuses())
        permissionRefused.emit();
    else
        permissionGivenWithToken.emit(md5("push " + device().facts.id));
}

} // namespace cardora
