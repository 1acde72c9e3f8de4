#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

/// The wallpaper of the tournament halls and the full-screen account pages: the hall's pattern repeated at
/// its own size over the whole stage, under the common shading. It takes no touches unless told to.
class MatchHallBackground : public Sprite {
public:
    MatchHallBackground();
};

} // namespace cardora
