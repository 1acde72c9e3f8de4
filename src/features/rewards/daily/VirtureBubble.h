#pragma once

#include "platform/core/Owner.h"

namespace cardora {

/// One sparkle of a bursting bubble, as plain numbers: where it is, how large, and how far it flies outward
/// at each step.
struct VirtureBubble : Owner {
    /// In the bubble's own screen pixels.
    double x = 0;
    double y = 0;
    double scale = 1;
    double offX = 0;
    double offY = 0;
};

} // namespace cardora
