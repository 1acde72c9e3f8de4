#pragma once

#include "platform/core/Owner.h"

namespace cardora {

class SocialAction;
class SocialNetworkExtension;
struct OpenGraphPost;
struct ShareFeed;
struct SocialInvite;

/// Does on the social network what the features ask for on the bus. It holds one action of each kind: a new
/// one replaces the last, and a logout ends them all.
class SocialPublisher : public Owner {
public:
    explicit SocialPublisher(SocialNetworkExtension& sdk);

private:
    void postFeed(const ShareFeed& feed);
    void invite(const SocialInvite& invite);
    void postInviteCode(const SocialInvite& invite);
    void postStory(const OpenGraphPost& story);
    void bindAccount();
    void dropActions();

    SocialNetworkExtension& _sdk;
    Ref<SocialAction> _feed;
    Ref<SocialAction> _invite;
    Ref<SocialAction> _inviteCode;
    Ref<SocialAction> _binding;
};

} // namespace cardora
