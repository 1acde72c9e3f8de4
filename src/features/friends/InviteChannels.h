#pragma once

namespace cardora {

/// Which ways of inviting new friends the game offers: the social network where its login is supported, the
/// phone's messages and mail on Android, and none of them in the Chinese edition.
namespace InviteChannels {

[[nodiscard]] bool offersSocialNetwork();
[[nodiscard]] bool offersPhone();
/// Whether the friend window has an invite page at all.
[[nodiscard]] bool offersInvites();

} // namespace InviteChannels

} // namespace cardora
