#pragma once

#include "framework/model/LoginState.h"
#include "platform/core/Owner.h"

namespace cardora {

class SocialAction;
class SocialNetworkExtension;
struct OpenGraphPost;
struct ShareFeed;
struct SocialInvite;

/// Does on the social network what the features ask for on the bus. It holds one action of each kind: a new
/// one replaces the last, and the login's end ends them all.
class SocialPublisher : public Owner {
public:
    explicit SocialPublisher(SocialNetworkExtension& sdk);

private:
    void postFeed(const ShareFeed& feed);
    void invite(const SocialInvite& invite);
    void postInviteCode(const SocialInvite& invite);
    void postStory(const OpenGraphPost& story);
    void bindAccount();

    using Held = LoginState<Ref<SocialAction>>;
    static void start(Held& held, const Ref<SocialAction>& action);

    SocialNetworkExtension& _sdk;
    Held _feed;
    Held _invite;
    Held _inviteCode;
    Held _binding;
};

} // namespace cardora
