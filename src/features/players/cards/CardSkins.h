#pragma once

#include "ui/SlicedSkin.h"

namespace cardora {

/// The friend button's skins, on both kinds of player's card.
namespace CardSkins {
inline constexpr SlicedSkin FRIEND_UP{"user-info-add-friend-btn-up", 12, 4};
inline constexpr SlicedSkin FRIEND_DOWN{"user-info-add-friend-btn-down", 12, 4};
} // namespace CardSkins

} // namespace cardora
