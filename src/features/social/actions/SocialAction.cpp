/*
 * Takes an action through up to two requests: signing in, then leave to publish. perform() follows
 * when both are granted, or at once for a signed-in player; a refusal of either goes to
 * onRefused(), which a subclass can override.
 */
#include "features/social/actions/SocialAction.h"

#include "framework/service/IHttpService.h"
#include "util/Utils.h"

namespace cardora {

void SocialAction::start() {
    if (_sdk.isSignedIn())
        perform();
    else
        authorize();
}

void SocialAction::authorize() {
    // The old session is ended first, so that the sign-in does not build on it.
    _sdk.signOut();
    _sdk.signIn({"email"}, {this, &SocialAction::onSignedIn});
}

void SocialAction::onSignedIn(const SocialNetworkExtension::Permission& permission) {
    if (permission.isGranted)
        _sdk.askToPublish({"publish_actions"}, {this, &SocialAction::onPermission});
    else
        onRefused(permission.isCancelled);
}

void SocialAction::onPermission(const SocialNetworkExtension::Permission& permission) {
    if (permission.isGranted)
        perform();
    else
        onRefused(permission.isCancelled);
}

void SocialAction::onRefused(bool isCancelled) {
    Utils::showTopTipById(isCancelled ? "SOCIAL.SHARE_MSG_AUTH_CANCELED" : "SOCIAL.SHARE_MSG_AUTH_FAILED");
}

void SocialAction::reportFeed(const QString& source) {
    httpService().POST({{"mod", "tj"}, {"act", "feed"}, {"source", source}});
}

} // namespace cardora
