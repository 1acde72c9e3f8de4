#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

/// The track of a horizontal slider. It takes no touches.
class TrackImage : public Sprite {
public:
    /// In screen pixels.
    explicit TrackImage(double width);
};

} // namespace cardora
