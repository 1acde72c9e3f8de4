#pragma once

#include "art/Sheet.h"

namespace cardora::assets {

/// The pictures side by side on the game's navy, each above its name and size,
/// at `zoom` pixels per design pixel.
[[nodiscard]] QImage contactSheet(const std::vector<Picture>& pictures, double zoom);

} // namespace cardora::assets
