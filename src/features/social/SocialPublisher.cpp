#include "features/social/SocialPublisher.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "features/social/actions/FeedPost.h"
#include "features/social/actions/InviteDialog.h"
#include "features/social/actions/OpenGraphPost.h"
#include "features/social/login/AccountBinding.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/model/UserData.h"

namespace cardora {

SocialPublisher::SocialPublisher(SocialNetworkExtension& sdk) : _sdk(sdk) {
    using namespace CommandEventNames;
    context().addEventListener(FACEBOOK_FEED, {this, &SocialPublisher::postFeed});
    context().addEventListener(FACEBOOK_INVITE, {this, &SocialPublisher::invite});
    context().addEventListener(FACEBOOK_INVITE_CODE, {this, &SocialPublisher::postInviteCode});
    context().addEventListener(FACEBOOK_OPEN_GRAPH, {this, &SocialPublisher::postStory});
    context().addEventListener(FACEBOOK_ACCOUNT_BINDING, {this, &SocialPublisher::bindAccount});
    loginEnded().add({this, &SocialPublisher::dropActions});
}

void SocialPublisher::postFeed(const ShareFeed& feed) {
    _feed = make<FeedPost>(_sdk, feed);
    _feed->start();
}

void SocialPublisher::invite(const SocialInvite& invite) {
    _invite = make<InviteDialog>(_sdk, InviteDialog::Kind::Request, invite);
    _invite->start();
}

void SocialPublisher::postInviteCode(const SocialInvite& invite) {
    _inviteCode = make<InviteDialog>(_sdk, InviteDialog::Kind::InviteCode, invite);
    _inviteCode->start();
}

// The player has not asked for this post, so is never asked to sign in for it.
void SocialPublisher::postStory(const OpenGraphPost& story) {
    if (_sdk.isSignedIn())
        _sdk.postToGraph(story.method, story.params);
}

void SocialPublisher::bindAccount() {
    _binding = make<AccountBinding>(_sdk);
    _binding->start();
}

void SocialPublisher::dropActions() {
    _feed = _invite = _inviteCode = _binding = nullptr;
    model().setData(ModelKeys::SOCIAL_SHARE_BUSY, false);
}

} // namespace cardora
