/*
 * Brings two things together that may come in either order, a login and the device's push token,
 * and posts them to the server as a pair. Logins go into the queue, the token into `_token`, and
 * both `registerLogin` and `onToken` end in `deliverQueue`, which sends only when it has both. The
 * general push extension is preferred; XinGe is used only when that one is missing.
 */
#include "app/device/PushRegistration.h"

#include "framework/RuntimeInfo.h"
#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Timeout.h"
#include "platform/device/Device.h"
#include "platform/device/vendor/PushExtension.h"
#include "platform/device/vendor/XinGeExtension.h"

namespace cardora {

namespace {

constexpr auto RETRY_DELAY = 30s;

} // namespace

void PushRegistration::registerLogin() {
    if ((!_push && !_xinGe) || !userData())
        return;
    // A later login of the same account has outdated the keys that an earlier one queued.
    std::erase_if(_pushTokenToServerQueue,
                  [](const TokenRecord& login) { return login.uid == userField("uid"); });
    _pushTokenToServerQueue.push_back({userField("uid"), userField("mtkey"), userField("skey")});
    // The listeners are added at the first login only. Adding them again would make each token or
    // refusal be handled more than once.
    if (!std::exchange(_isPushNotificationInitialized, true)) {
        if (_push)
            startPush();
        else
            startXinGe();
    }
    // XinGe may already hold a token, so it is asked directly as well as listened to.
    if (!_push && _token.isEmpty())
        _token = _xinGe->getToken();
    deliverQueue();
}

void PushRegistration::startPush() {
    _push->permissionRefused.add({this, &PushRegistration::onRefused});
    _push->permissionGivenWithToken.add({this, &PushRegistration::onToken});
    registerForPush();
}

void PushRegistration::registerForPush() {
    _push->registerForPush(runtimeInfo().getConfigText("PushGoogleProjectID"));
}

// With `_retryTimes` starting at 3, there are at most four requests: the first and three more,
// each 30 seconds after a refusal. Later logins do not refill the count.
void PushRegistration::onRefused() {
    if (_retryTimes <= 0)
        return;
    --_retryTimes;
    forTheRun::setTimeout(RETRY_DELAY, {this, &PushRegistration::registerForPush});
}

void PushRegistration::startXinGe() {
    _xinGe->enableDebug(false);
    _xinGe->setTagFromMetaData("UMENG_CHANNEL");
    // The listeners go on before `registerPush`, so that a token that comes at once is not missed.
    _xinGe->gotPushToken.add({this, &PushRegistration::onToken});
    device().activated.add({_xinGe, &XinGeExtension::onStart});
    device().deactivated.add({_xinGe, &XinGeExtension::onStop});
    _xinGe->registerPush();
    _xinGe->onStart();
}

void PushRegistration::onToken(const QString& token) {
    _token = token;
    deliverQueue();
}

// Sends the newest login first. Each record is copied and taken off the queue before its request,
// so a later token does not send it again; it serves only logins still to come.
void PushRegistration::deliverQueue() {
    while (!_token.isEmpty() && !_pushTokenToServerQueue.empty()) {
        const auto login = _pushTokenToServerQueue.back();
        _pushTokenToServerQueue.pop_back();
        // The reply is of no interest, but only a request that takes it notices a server stop.
        httpService().POST({{"mod", "mobile"},
                            {"act", _push ? "GiveToken" : "token"},
                            {"token", _token},
                            {"uid", login.uid},
                            {"mtkey", login.mtkey},
                            {"skey", login.skey}},
                           [] {});
    }
}

} // namespace cardora
