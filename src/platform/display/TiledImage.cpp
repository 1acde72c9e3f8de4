#include "platform/display/TiledImage.h"

#include "platform/display/AssetManager.h"

#include <QPainter>

namespace cardora {

TiledImage::TiledImage(const QString& pictureName) : TiledImage(assets().getTexture(pictureName)) {}

QImage TiledImage::rasterize(QSize pixels) const {
    const QImage tile = textureFor(pixels);
    QImage image(pixels, tile.format());
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image.rect(), tile);
    return image;
}

} // namespace cardora
