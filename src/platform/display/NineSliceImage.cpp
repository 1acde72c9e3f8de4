#include "platform/display/NineSliceImage.h"

#include "platform/display/AssetManager.h"
#include "platform/display/Bitmaps.h"
#include "platform/display/Texture.h"
#include "platform/display/paint/Bands.h"
#include "platform/display/paint/Canvas.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <span>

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

/// A plain middle of fewer pixels stays in the one picture: its parts would cost more to draw than it saves.
constexpr qint64 LEAST_FILLED_MIDDLE = 256 * 256;

/// A middle of more bands of colour stays in the one picture too.
constexpr std::size_t MOST_MIDDLE_BANDS = 128;

/// The largest sliced picture that others may share.
constexpr qint64 LARGEST_SHARED_BYTES = 1024 * 1024;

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

/// The colour of each row of `area`, when every row is of one opaque colour.
std::optional<std::vector<Color>> rowColorsOf(const QImage& image, const QRect& area) {
    if (area.isEmpty() || image.depth() != 32)
        return std::nullopt;
    std::vector<Color> colors;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto row = std::span(reinterpret_cast<const QRgb*>(image.constScanLine(y)) + area.left(),
                                   std::size_t(area.width()));
        if (qAlpha(row.front()) != 255 ||
            std::ranges::any_of(row, [&](QRgb pixel) { return pixel != row.front(); }))
            return std::nullopt;
        colors.push_back(row.front() & WHITE);
    }
    return colors;
}

} // namespace

NineSliceImage::NineSliceImage(Ref<Texture> texture, const QRectF& center)
    : ResizableImage(std::move(texture)), _center(center) {}

NineSliceImage::NineSliceImage(const QString& pictureName, const QRectF& center)
    : NineSliceImage(assets().getTexture(pictureName), center) {}

bool NineSliceImage::Frame::isFor(const NineSliceImage& image) const {
    return texture == image.texture().get() && tint == image.color() && size == image.localBounds().size();
}

bool NineSliceImage::Frame::isFor(const NineSliceImage& image, QSize wanted) const {
    return pixels == wanted && isFor(image);
}

void NineSliceImage::render(Canvas& canvas) {
    const QSizeF size = localBounds().size();
    const bool isResizing = !_shownSize.isEmpty() && _shownSize != size;
    _shownSize = size;
    if (isResizing && !size.isEmpty() && canvas.isInView(localBounds()) && drawSlices(canvas)) {
        // One more frame tells whether the size has come to rest.
        requestPaint();
        return;
    }
    _slices = {};
    _slicedSource = 0;
    renderAtRest(canvas);
}

void NineSliceImage::renderAtRest(Canvas& canvas) {
    const QRectF target = localBounds();
    if (target.isEmpty() || !canvas.isInView(target))
        return;
    // Turned, its parts would show their seams; and a picture found not to be a frame stays one picture at
    // any scale.
    if (!canvas.isUpright() || (_frame.isFor(*this) && _frame.middle.empty())) {
        if (!canvas.isUpright())
            _frame = {};
        Drawable::render(canvas);
        return;
    }
    const auto [pixels, wanted] = rasterSizeFor(canvas, target, _frame.texture);
    if (!_frame.isFor(*this, pixels) && !_frame.isFor(*this, wanted))
        _frame = frameFor(pixels);
    if (_frame.middle.empty()) {
        Drawable::render(canvas);
        return;
    }
    Drawable::releasePictures();
    const bool isSteady = _frame.pixels == wanted;
    // Stretched, the edges' outer pixels are only partly covered: the middle goes on beneath them there.
    const QRect whole({}, _frame.pixels);
    for (std::size_t band = 0; band < _frame.middle.size(); ++band) {
        QRect area = _frame.middle[band].area;
        if (!isSteady)
            area.adjust(-1, band == 0 ? -1 : 0, 1, band + 1 == _frame.middle.size() ? 1 : 0);
        canvas.drawPart({}, area & whole, _frame.pixels, target, _frame.middle[band].color);
    }
    for (std::size_t edge = 0; edge < _frame.parts.size(); ++edge) {
        if (!_frame.edges[edge].isNull())
            canvas.drawPart(_frame.edges[edge], _frame.parts[edge], _frame.pixels, target);
    }
}

NineSliceImage::Frame NineSliceImage::frameFor(QSize pixels) const {
    Frame frame{.pixels = pixels, .texture = texture().get(), .tint = color(), .size = localBounds().size()};
    const QImage source = textureFor(pixels);
    const Slices slices = slicesFor(source, pixels);
    const auto& [from, middle] = slices[MIDDLE];
    if (qint64(middle.width()) * middle.height() < LEAST_FILLED_MIDDLE || !rowColorsOf(source, from))
        return frame;
    // The rows of the stretched middle, found by stretching it to its full height alone: its rows stay plain.
    // However far it stretches across, its rows are filled with their colours.
    QImage column(QSize(from.width(), middle.height()), source.format());
    QPainter painter(&column);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    stretch(painter, source, from, column.rect());
    painter.end();
    const auto colors = rowColorsOf(column, column.rect());
    if (!colors)
        return frame;
    for (int row = 0; row < middle.height(); ++row) {
        const Color color = (*colors)[std::size_t(row)];
        if (frame.middle.empty() || frame.middle.back().color != color)
            frame.middle.push_back({QRect(middle.left(), middle.top() + row, middle.width(), 0), color});
        frame.middle.back().area.setHeight(frame.middle.back().area.height() + 1);
    }
    if (frame.middle.size() > MOST_MIDDLE_BANDS) {
        frame.middle.clear();
        return frame;
    }
    const int width = pixels.width();
    frame.parts = {QRect(0, 0, width, middle.top()),
                   QRect(0, middle.bottom() + 1, width, pixels.height() - middle.bottom() - 1),
                   QRect(0, middle.top(), middle.left(), middle.height()),
                   QRect(middle.right() + 1, middle.top(), width - middle.right() - 1, middle.height())};
    for (std::size_t edge = 0; edge < frame.parts.size(); ++edge) {
        if (!frame.parts[edge].isEmpty())
            frame.edges[edge] = paint(source, slices, frame.parts[edge]);
    }
    return frame;
}

void NineSliceImage::releasePictures() {
    Drawable::releasePictures();
    _frame = {};
}

void NineSliceImage::leaveStage() {
    ResizableImage::leaveStage();
    if (!arePicturesKeptOffStage())
        _frame = {};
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

// The rows of a list, or the seats of a table, are sliced alike: each picture of one source, grid and size is
// made once for as long as any shows it. One too large to be among many is not looked for.
QImage NineSliceImage::rasterize(QSize pixels) const {
    const QImage source = textureFor(pixels);
    if (qint64(pixels.width()) * pixels.height() * 4 > LARGEST_SHARED_BYTES)
        return paint(source, slicesFor(source, pixels), QRect({}, pixels));
    struct Made {
        qint64 source;
        QRectF center;
        QImage raster;
    };
    static std::vector<Made> made;
    std::erase_if(made, [](const Made& each) { return each.raster.isDetached(); });
    const auto found = std::ranges::find_if(made, [&](const Made& each) {
        return each.source == source.cacheKey() && each.center == _center && each.raster.size() == pixels;
    });
    if (found != made.end())
        return found->raster;
    return made
        .emplace_back(source.cacheKey(), _center, paint(source, slicesFor(source, pixels), QRect({}, pixels)))
        .raster;
}

QImage NineSliceImage::paint(const QImage& source, const Slices& slices, const QRect& part) {
    QImage image(part.size(), source.format());
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(-part.topLeft());
    for (const auto& [from, to] : slices) {
        if (!to.intersects(part))
            continue;
        if (to.size() == from.size())
            painter.drawImage(to.topLeft(), source, from);
        else
            stretch(painter, source, from, to);
    }
    return image;
}

} // namespace cardora
