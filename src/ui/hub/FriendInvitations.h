#pragma once

namespace cardora {

struct FriendInvitation;

/// Shows a friend's invitation in a banner. Its button leads to the friend's table from the main page, the
/// cash-game hall and another table, whichever is active when it is pressed.
void showFriendsInvite(const FriendInvitation& invitation);

} // namespace cardora
