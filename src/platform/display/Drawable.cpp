#include "platform/display/Drawable.h"

#include "platform/display/paint/Canvas.h"

namespace cardora {

namespace {

constexpr QSize SMALLEST_RASTER{1, 1};
constexpr QSize LARGEST_RASTER{8192, 8192};

} // namespace

void Drawable::render(Canvas& canvas) {
    const QRectF target = paintBounds();
    if (target.isEmpty() || !canvas.isInView(target))
        return;

    const QSize wanted = canvas.pixelSize(target.size()).boundedTo(LARGEST_RASTER);
    const bool isSteady = std::exchange(_lastWanted, wanted) == wanted || _raster.isNull();
    const QSize unscaled = target.size().toSize().expandedTo(SMALLEST_RASTER).boundedTo(LARGEST_RASTER);
    if (const QSize pixels = isSteady ? wanted : unscaled;
        _raster.size() != pixels && _raster.size() != wanted)
        _raster = rasterize(pixels);
    // One more frame tells whether the scale has come to rest.
    if (!isSteady)
        requestPaint();
    canvas.drawImage(_raster, target);
}

void Drawable::invalidateRaster() {
    _raster = {};
    requestPaint();
}

void Drawable::releasePictures() {
    _raster = {};
}

void Drawable::leaveStage() {
    _raster = {};
}

} // namespace cardora
