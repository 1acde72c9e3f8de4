#pragma once

#include "platform/core/Owner.h"

namespace cardora {

/// One chip of a reward burst, as plain numbers: where it is, which picture, how large and how turned.
struct VirtureChip : Owner {
    /// In screen pixels.
    double x = 0;
    double y = 0;
    int id = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// In radians.
    double rotation = 0;
};

} // namespace cardora
