/*
 * Makes the pixels of a resizable image by tiling its texture over the size asked for.
 */
#include "platform/display/TiledImage.h"

#include "platform/display/AssetManager.h"
#include "platform/display/Bitmaps.h"

namespace cardora {

TiledImage::TiledImage(const QString& pictureName) : TiledImage(assets().getTexture(pictureName)) {}

QImage TiledImage::rasterize(QSize pixels) const {
    return Bitmaps::tiled(textureFor(pixels), pixels);
}

} // namespace cardora
