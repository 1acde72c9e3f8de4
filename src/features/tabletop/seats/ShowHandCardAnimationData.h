#pragma once

namespace cardora {

/// Where the seat at one ring slot lays the hole cards that it shows.
struct ShowHandCardAnimationData {
    /// In radians.
    double rotation = 0;
    /// In the seat's own coordinates.
    int destX = 0;
    int destY = 0;
};

} // namespace cardora
