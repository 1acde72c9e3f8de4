#pragma once

#include "ui/SlicedSkin.h"

namespace cardora {

/// The ground of the bars on either side of the senior field's list.
inline constexpr SlicedSkin SIDE_BAR_SKIN{"newHallRoom_toggle_Bg", {10, 50, 5, 5}};

} // namespace cardora
