#pragma once

#include "platform/core/Owner.h"

namespace cardora {

struct FriendInvitation;
struct HubFeatures;
struct RoomInfo;

/// The hub's answer to a friend's invitation: a banner whose button leads to the friend's table.
class FriendInvitations : public Owner {
public:
    explicit FriendInvitations(const HubFeatures& features) : _features(features) {}

    void showFriendsInvite(const FriendInvitation& invitation);

private:
    const HubFeatures& _features;
};

} // namespace cardora
