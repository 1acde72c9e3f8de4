/*
 * Logs in with the network's token, using the one the SDK has while it is valid and signing in
 * otherwise. Without the extension no publisher is made, and a login raises a provider error.
 */
#include "features/social/login/FacebookLoginService.h"

#include "features/login/service/LoginResultTypes.h"
#include "framework/localization/Localization.h"
#include "platform/core/Clock.h"

#include <QDateTime>

namespace cardora {

namespace {

constexpr int SIGN_IN_ATTEMPTS = 3;

} // namespace

FacebookLoginService::FacebookLoginService() : _sdk(findExtension<SocialNetworkExtension>()) {
    if (!_sdk)
        return;
    _sdk->init(Localization::getText("COMMON.FACEBOOK_ID"), false,
               Localization::getText("COMMON.FACEBOOK_URL_SUFFIX"));
    _sdk->useGpuDisplay();
    _publisher.emplace(*_sdk);
}

void FacebookLoginService::userLogin() {
    if (!_sdk)
        raiseResult(LoginResultTypes::PROVIDER_ERROR);
    else if (hasValidToken())
        doLogin();
    else
        signIn();
}

void FacebookLoginService::logout() {
    if (_sdk)
        _sdk->signOut();
}

Value::Object FacebookLoginService::credentials() const {
    return {{"signed_request", _sdk->accessToken()}};
}

// The token may be what the server cannot use, so now and then a new one is fetched.
void FacebookLoginService::onServerLoginError() {
    // With 2 left, two errors pass and the third takes the count to -1, which resets it and signs
    // out.
    if (--_tokenRetryLimit >= 0)
        return;
    _tokenRetryLimit = TOKEN_RETRIES;
    _sdk->signOut();
}

bool FacebookLoginService::hasValidToken() const {
    const auto expiry = _sdk->expiry();
    // No expiry counts as no valid token, and zero or less as one that does not run out. Otherwise
    // it is compared in seconds since the epoch.
    return expiry && (*expiry <= 0 || *expiry > Clock::wallTime().toSecsSinceEpoch());
}

void FacebookLoginService::signIn() {
    _sdk->signOut();
    _sdk->signIn({}, {this, &FacebookLoginService::onSignIn});
}

void FacebookLoginService::onSignIn(const SocialNetworkExtension::Permission& permission) {
    if (permission.isGranted)
        return doLogin();
    if (permission.isCancelled)
        return;
    // The first and second failures sign in again; the third resets the count and raises the
    // error. A cancel has already returned above, without a result.
    if (++_getPermissionErrTimes < SIGN_IN_ATTEMPTS)
        return signIn();
    _getPermissionErrTimes = 0;
    raiseResult(LoginResultTypes::PROVIDER_ERROR);
}

} // namespace cardora
