/*
 * Shows a texture stretched to a size, tinted, repeated or drawn between four free corners.
 * Setters that alter the pixels drop the raster kept by `Drawable`, whose `render` calls
 * `rasterize` for a new one when needed. With corners set, that raster is bypassed and a picture
 * is requested at each drawing.
 */
#include "platform/display/Image.h"

#include "platform/display/AssetManager.h"
#include "platform/display/Bitmaps.h"
#include "platform/display/Texture.h"
#include "platform/display/paint/Canvas.h"

namespace cardora {

namespace {

QPolygonF outlineOf(const Image::Corners& corners) {
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = corners;
    // The corners must run round the outline; in their stored order the polygon would cross
    // itself.
    return QPolygonF({topLeft, topRight, bottomRight, bottomLeft});
}

} // namespace

Image::Image(Ref<Texture> texture) {
    setTexture(std::move(texture));
}

Image::Image(const QString& pictureName) : Image(assets().getTexture(pictureName)) {}

void Image::setTexture(Ref<Texture> texture) {
    if (_texture == texture)
        return;
    _texture = std::move(texture);
    // An image that already has a size keeps it, and the new texture is stretched to fit.
    if (_size.isEmpty())
        readjustSize();
    invalidateRaster();
}

void Image::readjustSize() {
    const QSizeF size = _texture ? _texture->size() : QSizeF(0, 0);
    if (std::exchange(_size, size) != size)
        invalidateRaster();
}

void Image::setPicture(const QString& pictureName) {
    setTexture(assets().getTexture(pictureName));
    // Needed even for the same picture, as it undoes an earlier resizing.
    readjustSize();
}

void Image::setColor(Color color) {
    if (std::exchange(_color, color) != color)
        invalidateRaster();
}

void Image::setTextureCoordinates(const QRectF& coordinates) {
    if (std::exchange(_coordinates, coordinates) != coordinates)
        invalidateRaster();
}

void Image::setCorners(std::optional<Corners> corners) {
    _corners = corners;
    requestPaint();
}

QRectF Image::localBounds() const {
    return _corners ? outlineOf(*_corners).boundingRect() : QRectF({}, _size);
}

QString Image::shownPicture() const {
    return _texture ? _texture->name() : QString();
}

void Image::render(Canvas& canvas) {
    if (!_texture || _coordinates.isEmpty())
        return;
    // `Drawable` compares only sizes, so a texture drawn anew at the same size must drop the
    // raster here.
    if (std::exchange(_textureRevision, _texture->revision()) != _texture->revision())
        invalidateRaster();
    if (_texture->isDrawnOn())
        canvas.showsDrawnOn(_texture);
    if (_corners)
        renderBetweenCorners(canvas);
    else
        Drawable::render(canvas);
}

void Image::renderBetweenCorners(Canvas& canvas) const {
    const QImage image = rasterize(_size.toSize().expandedTo({1, 1}));
    // Pixels are first scaled to the unit square, which is then mapped onto the corners. Nothing
    // is drawn when no such mapping exists.
    if (QTransform toCorners; QTransform::squareToQuad(outlineOf(*_corners), toCorners))
        canvas.drawImage(image, QTransform::fromScale(1.0 / image.width(), 1.0 / image.height()) * toCorners);
}

QImage Image::rasterize(QSize pixels) const {
    if (_coordinates == WHOLE_TEXTURE)
        return _texture->pixels(pixels, _color);

    // For 100 by 40 pixels and coordinates 0.5 wide from x 0.25, the tile is 200 wide and starts
    // at -50, showing its columns 50 to 149. `render` has ruled out empty coordinates, so the
    // divisors are not zero.
    const QSizeF tileSize(pixels.width() / _coordinates.width(), pixels.height() / _coordinates.height());
    const QImage tile = _texture->pixels(tileSize.toSize().expandedTo({1, 1}), _color);
    return Bitmaps::tiled(
        tile, pixels, {-qRound(_coordinates.x() * tile.width()), -qRound(_coordinates.y() * tile.height())});
}

void Image::leaveStage() {
    // The raster is let go before the trim is asked for, which frees only what is no longer shown.
    Drawable::leaveStage();
    assets().trimSoon();
}

} // namespace cardora
