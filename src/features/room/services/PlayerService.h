#pragma once

#include "platform/core/Owner.h"

namespace cardora {

class LabaSocketDataProvider;

/// The table's requests about people: another player's rank, friend requests, invitations, and the player's
/// own records.
class PlayerService : public Owner {
public:
    explicit PlayerService(LabaSocketDataProvider& laba);

private:
    void inviteOnlineFriend(int uid);
    void addFriend(int uid);

    LabaSocketDataProvider& _laba;
};

} // namespace cardora
