/*
 * Turns bus events into work for the network's SDK. Except for a story, which is posted directly,
 * a request makes an action, puts it in the slot for its kind and starts it; from there the action
 * runs by its own callbacks.
 */
#include "features/social/SocialPublisher.h"

#include "domain/CommandEventNames.h"
#include "features/social/actions/FeedPost.h"
#include "features/social/actions/InviteDialog.h"
#include "features/social/actions/OpenGraphPost.h"
#include "features/social/login/AccountBinding.h"
#include "framework/FrameworkContext.h"

namespace cardora {

SocialPublisher::SocialPublisher(SocialNetworkExtension& sdk) : _sdk(sdk) {
    using namespace CommandEventNames;
    context().addEventListener(FACEBOOK_FEED, {this, &SocialPublisher::postFeed});
    context().addEventListener(FACEBOOK_INVITE, {this, &SocialPublisher::invite});
    context().addEventListener(FACEBOOK_INVITE_CODE, {this, &SocialPublisher::postInviteCode});
    context().addEventListener(FACEBOOK_OPEN_GRAPH, {this, &SocialPublisher::postStory});
    context().addEventListener(FACEBOOK_ACCOUNT_BINDING, {this, &SocialPublisher::bindAccount});
}

void SocialPublisher::start(Held& held, const Ref<SocialAction>& action) {
    // Held before it starts, because the action has to stay alive until its sign-in, dialog or
    // post is answered. Filling the slot also drops the earlier action of that kind, so its late
    // answers no longer count.
    held = action;
    action->start();
}

void SocialPublisher::postFeed(const ShareFeed& feed) {
    start(_feed, make<FeedPost>(_sdk, feed));
}

void SocialPublisher::invite(const SocialInvite& invite) {
    start(_invite, make<InviteDialog>(_sdk, InviteDialog::Kind::Request, invite));
}

void SocialPublisher::postInviteCode(const SocialInvite& invite) {
    start(_inviteCode, make<InviteDialog>(_sdk, InviteDialog::Kind::InviteCode, invite));
}

// The player has not asked for this post, so is never asked to sign in for it.
void SocialPublisher::postStory(const OpenGraphPost& story) {
    // No callback is passed, so the player is told neither of success nor of failure.
    if (_sdk.isSignedIn())
        _sdk.postToGraph(story.method, story.params);
}

void SocialPublisher::bindAccount() {
    start(_binding, make<AccountBinding>(_sdk));
}

} // namespace cardora
