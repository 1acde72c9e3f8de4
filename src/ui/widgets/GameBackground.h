#pragma once

#include "platform/display/TiledImage.h"

namespace cardora {

/// The game room's wallpaper, repeated over the whole stage. It takes no touches.
class GameBackground : public TiledImage {
public:
    GameBackground();
};

} // namespace cardora
