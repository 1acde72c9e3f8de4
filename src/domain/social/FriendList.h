#pragma once

#include "domain/Lists.h"

#include <optional>

namespace cardora {
struct FriendVO;
}

/// The player's friends as "FRIEND_LIST_NEW" holds them: a list once loaded, or the reason why it could not
/// be.
namespace cardora::FriendList {

/// Whether a list has been loaded; not before the first load has answered, nor when it failed.
[[nodiscard]] bool hasCome();
/// The friends as last loaded; none before the list has come, or when its load failed.
[[nodiscard]] RecordList<FriendVO> loaded();
/// Why there is no list, when its last load failed.
[[nodiscard]] std::optional<QString> failure();
/// Whether the list has come and holds nobody. A list that has not come, or failed, may still hold friends.
[[nodiscard]] bool isKnownEmpty();

} // namespace cardora::FriendList
