/*
 * Holds the texture, tint and size that derived pictures are rasterized from. Each setter compares
 * the old value with the new one and invalidates the raster only on a real change, so setting the
 * same value again costs no new raster.
 */
#include "platform/display/ResizableImage.h"

#include "platform/display/AssetManager.h"
#include "platform/display/Texture.h"

namespace cardora {

// The texture must not be null. `_texture` is declared before `_size`, so the size is read from
// the member after the parameter has been moved from.
ResizableImage::ResizableImage(Ref<Texture> texture)
    : _texture(std::move(texture)), _size(_texture->size()) {}

void ResizableImage::setTexture(Ref<Texture> texture) {
    // Null is ignored, which keeps `_texture` safe to dereference in the other methods.
    if (texture && std::exchange(_texture, texture) != texture)
        invalidateRaster();
}

void ResizableImage::setPicture(const QString& pictureName) {
    setTexture(assets().getTexture(pictureName));
}

void ResizableImage::setColor(Color color) {
    if (std::exchange(_color, color) != color)
        invalidateRaster();
}

void ResizableImage::setWidth(double width) {
    resize({std::max(0.0, width), _size.height()});
}

void ResizableImage::setHeight(double height) {
    resize({_size.width(), std::max(0.0, height)});
}

void ResizableImage::resize(QSizeF size) {
    if (std::exchange(_size, size) != size)
        invalidateRaster();
}

QString ResizableImage::shownPicture() const {
    return _texture->name();
}

QImage ResizableImage::textureFor(QSize pixels) const {
    // Whole pixels on both sides, so that an unscaled raster always asks for the texture's own size.
    const QSize own = _size.toSize().expandedTo({1, 1});
    // A texture 100 wide, shown at 200 and rastered at 400 pixels, is asked for at 100 * 400 / 200
    // = 200.
    const QSizeF scaled(_texture->width() * pixels.width() / own.width(),
                        _texture->height() * pixels.height() / own.height());
    return _texture->pixels(scaled.toSize().expandedTo({1, 1}), _color);
}

} // namespace cardora
