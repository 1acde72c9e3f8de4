#pragma once

#include "platform/core/Owner.h"

namespace cardora {

/// One piece of confetti, as plain numbers: where it is, which picture, how turned and how far it drifts
/// each frame.
struct VirtureRibbon : Owner {
    /// In screen pixels.
    double x = 0;
    double y = 0;
    int id = 0;
    /// In radians.
    double rotation = 0;
    double offX = 0;
    double offY = 0;
    /// Only measures the piece's life; it is never drawn.
    double alpha = 1;
};

} // namespace cardora
