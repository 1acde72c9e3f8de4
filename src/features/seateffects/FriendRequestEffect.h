#pragma once

namespace cardora {

struct AddFriendData;

/// The envelope of a friend request, and the tip with which its receiver accepts it.
namespace FriendRequestEffect {

void play(const AddFriendData& request);

} // namespace FriendRequestEffect

} // namespace cardora
