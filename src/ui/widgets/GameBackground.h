#pragma once

#include "platform/display/TiledImage.h"

namespace cardora {

/// The game room's wallpaper, repeated over the whole stage, with the room's light over it. The two never
/// change, so they make one picture: a frame that paints part of the room blends no light over it.
class GameBackground : public TiledImage {
public:
    GameBackground();

protected:
    /// Painted from the light's own pixels, so that no copy of it the size of the screen is kept.
    [[nodiscard]] QImage rasterize(QSize pixels) const override;

private:
    Ref<Texture> _light;
};

} // namespace cardora
