#include "platform/display/Drawable.h"

#include "platform/display/paint/Canvas.h"

#include <algorithm>
#include <cmath>

namespace cardora {

namespace {

constexpr QSize SMALLEST_RASTER{1, 1};
constexpr QSize LARGEST_RASTER{8192, 8192};

/// A picture turned a little further has the same size up to the rounding of its transform.
constexpr double TURNING_SLACK = 1e-9;

bool isSameLength(double one, double other) {
    return std::abs(one - other) <= TURNING_SLACK * std::max(std::abs(one), std::abs(other));
}

} // namespace

void Drawable::render(Canvas& canvas) {
    const QRectF target = paintBounds();
    if (target.isEmpty() || !canvas.isInView(target))
        return;
    if (const auto [pixels, wanted] = rasterSizeFor(canvas, target, !_raster.isNull());
        _raster.size() != pixels && _raster.size() != wanted)
        _raster = rasterize(pixels);
    canvas.drawImage(_raster, target);
}

Drawable::RasterSize Drawable::rasterSizeFor(const Canvas& canvas, const QRectF& target, bool isHeld) {
    const QSize wanted = canvas.pixelSize(target.size()).boundedTo(LARGEST_RASTER);
    // The size on the screen has come to rest when it is the same as in the frame before to the last
    // fraction of a pixel: one that grows slowly keeps its whole pixels for some frames on its way.
    const QSizeF exact = canvas.exactPixelSize(target.size());
    const QSizeF before = std::exchange(_lastSize, exact);
    const bool isSteady =
        (isSameLength(before.width(), exact.width()) && isSameLength(before.height(), exact.height())) ||
        !isHeld;
    // One more frame tells whether the scale has come to rest.
    if (!isSteady)
        requestPaint();
    const QSize unscaled = target.size().toSize().expandedTo(SMALLEST_RASTER).boundedTo(LARGEST_RASTER);
    return {isSteady ? wanted : unscaled, wanted};
}

void Drawable::invalidateRaster() {
    _raster = {};
    requestPaint();
}

void Drawable::releasePictures() {
    _raster = {};
}

void Drawable::leaveStage() {
    if (!arePicturesKeptOffStage())
        _raster = {};
}

} // namespace cardora
