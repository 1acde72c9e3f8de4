/*
 * Sizes the tiled wallpaper to the stage and, when it is rasterized, lays the light's source
 * picture over the base class's result.
 */
#include "ui/widgets/GameBackground.h"

#include "framework/Layout.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Bitmaps.h"
#include "platform/display/Texture.h"

namespace cardora {

GameBackground::GameBackground()
    : TiledImage("common-background"), _light(assets().getTexture("room-light")) {
    setSize(stageWidth(), stageHeight());
    setTouchable(false);
}

QImage GameBackground::rasterize(QSize pixels) const {
    return Bitmaps::covered(TiledImage::rasterize(pixels), _light->source());
}

} // namespace cardora
