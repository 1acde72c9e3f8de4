/*
 * Answers a push registration later with a token, or with silence when refusing.
 */
#include "platform/device/vendor/XinGeExtension.h"

#include "platform/core/Digest.h"
#include "platform/device/Device.h"

namespace cardora {

void XinGeExtension::registerPush() {
    record("registerPush");
    answerLater({this, &XinGeExtension::answerRegistration});
}

void XinGeExtension::answerRegistration() {
    if (refuses())
        return;
    // Stored before the signal, so listeners find it in `getToken` too.
    _token = md5("xinge " + device().facts.id);
    gotPushToken.emit(_token);
}

} // namespace cardora
