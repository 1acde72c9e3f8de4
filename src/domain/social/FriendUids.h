#pragma once

namespace cardora {

/// Whether the player's friends, as last loaded, include that player; false before the list has come.
[[nodiscard]] bool isFriend(int uid);

} // namespace cardora
