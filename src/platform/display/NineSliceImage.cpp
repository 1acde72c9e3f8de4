#include "platform/display/NineSliceImage.h"

#include "platform/display/AssetManager.h"
#include "platform/display/Bitmaps.h"
#include "platform/display/Texture.h"
#include "platform/display/paint/Bands.h"
#include "platform/display/paint/Canvas.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace cardora {

namespace {

/// The four lines that bound three slices along one axis.
using Cuts = std::array<int, 4>;

Cuts sourceCuts(double startFraction, double endFraction, int length) {
    const int start = std::clamp(qRound(std::clamp(startFraction, 0.0, 1.0) * length), 0, length - 1);
    const int end = std::clamp(qRound(std::clamp(endFraction, 0.0, 1.0) * length), start + 1, length);
    return {0, start, end, length};
}

// The ends keep their size, or share the length between them when it is too short.
Cuts targetCuts(const Cuts& source, int length) {
    const int first = source[1];
    const int last = source[3] - source[2];
    if (first + last <= length)
        return {0, first, length - last, length};
    const int seam = length * first / (first + last);
    return {0, seam, seam, length};
}

QRect cell(const Cuts& columns, int column, const Cuts& rows, int row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

/// How many times its length the painter stretches a picture its quick way; further, it is several times
/// slower than scaling the slice alone.
constexpr int QUICK_STRETCH = 256;

// The painter samples within `from` alone, so that no slice takes colour from the next.
void stretch(QPainter& painter, const QImage& source, const QRect& from, const QRect& to) {
    if (to.width() > from.width() * QUICK_STRETCH || to.height() > from.height() * QUICK_STRETCH) {
        painter.drawImage(to.topLeft(), Bitmaps::scaled(source.copy(from), to.size()));
        return;
    }
    forEachBand(to, [&](const QRect& band) {
        painter.setClipRect(band);
        painter.drawImage(QRectF(to), source, QRectF(from));
    });
    painter.setClipping(false);
}

} // namespace

NineSliceImage::NineSliceImage(Ref<Texture> texture, const QRectF& center)
    : ResizableImage(std::move(texture)), _center(center) {}

NineSliceImage::NineSliceImage(const QString& pictureName, const QRectF& center)
    : NineSliceImage(assets().getTexture(pictureName), center) {}

void NineSliceImage::render(Canvas& canvas) {
    const QSizeF size = localBounds().size();
    const bool isResizing = !_shownSize.isEmpty() && _shownSize != size;
    _shownSize = size;
    if (!isResizing || size.isEmpty() || !canvas.isInView(localBounds()) || !drawSlices(canvas)) {
        _slices = {};
        _slicedSource = 0;
        Drawable::render(canvas);
        return;
    }
    // One more frame tells whether the size has come to rest.
    requestPaint();
}

NineSliceImage::Slices NineSliceImage::slicesFor(const QImage& source, QSize pixels) const {
    const QSizeF design = (texture()->size() / assets().scale()).expandedTo({1, 1});
    const auto columns =
        sourceCuts(_center.left() / design.width(), _center.right() / design.width(), source.width());
    const auto rows =
        sourceCuts(_center.top() / design.height(), _center.bottom() / design.height(), source.height());
    const auto targetColumns = targetCuts(columns, pixels.width());
    const auto targetRows = targetCuts(rows, pixels.height());
    Slices slices;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            slices[std::size_t(row * 3 + column)] = {cell(columns, column, rows, row),
                                                     cell(targetColumns, column, targetRows, row)};
    }
    return slices;
}

// While the size changes, a raster made anew at every frame would cost fresh pages and a copy of all of it in
// each; the slices go to the screen as they stand, stretched by the painter where the frame is painted.
bool NineSliceImage::drawSlices(Canvas& canvas) {
    const QSize pixels = canvas.pixelSize(localBounds().size());
    const QImage source = textureFor(pixels);
    const Slices slices = slicesFor(source, pixels);
    const bool isQuick = std::ranges::all_of(slices, [](const Slice& slice) {
        return slice.to.width() <= slice.from.width() * QUICK_STRETCH &&
               slice.to.height() <= slice.from.height() * QUICK_STRETCH;
    });
    if (!isQuick)
        return false;
    if (_slicedSource != source.cacheKey()) {
        _slicedSource = source.cacheKey();
        for (std::size_t index = 0; index < slices.size(); ++index)
            _slices[index] = source.copy(slices[index].from);
    }
    const double across = localBounds().width() / pixels.width();
    const double down = localBounds().height() / pixels.height();
    for (std::size_t index = 0; index < slices.size(); ++index) {
        if (const QRect& to = slices[index].to; !to.isEmpty())
            canvas.drawImage(_slices[index],
                             QRectF(to.x() * across, to.y() * down, to.width() * across, to.height() * down));
    }
    return true;
}

QImage NineSliceImage::rasterize(QSize pixels) const {
    const QImage source = textureFor(pixels);
    QImage image(pixels, source.format());
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& [from, to] : slicesFor(source, pixels)) {
        if (to.size() == from.size())
            painter.drawImage(to.topLeft(), source, from);
        else if (!to.isEmpty())
            stretch(painter, source, from, to);
    }
    return image;
}

} // namespace cardora
