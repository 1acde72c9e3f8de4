#pragma once

namespace cardora {

struct FriendVO;

/// The order of the friend window's column: friends at a table (those who can be followed first), then
/// online, then offline. Offline for a week or more comes first, friends of the game before those of the
/// network, and otherwise the most recently seen; an unknown status leads.
namespace FriendOrder {

/// Negative when `a` goes first, 0 when the two are equal.
[[nodiscard]] int compare(const FriendVO& a, const FriendVO& b);

} // namespace FriendOrder

} // namespace cardora
