/*
 * Paints the commands that touch one rectangle and works out which pixels a command surely hides.
 * `paintCommands` looks from the top down for a command that covers the whole rectangle and paints
 * from there up, so `opaqueArea` must not claim too much; claiming too little only costs time.
 * Upright fills and unscaled pictures go straight to the painter, the rest through a clip and a
 * transform.
 */
#include "platform/display/paint/DrawCommand.h"

#include "platform/core/Beside.h"

#include <QCache>
#include <QHashFunctions>
#include <QPainter>

#include <algorithm>
#include <span>

namespace cardora {

namespace {

QPainter::CompositionMode compositionOf(BlendMode mode) {
    switch (mode) {
    case BlendMode::Add: return QPainter::CompositionMode_Plus;
    case BlendMode::Erase: return QPainter::CompositionMode_DestinationOut;
    case BlendMode::Normal: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

bool isUpright(const QTransform& transform) {
    return transform.type() <= QTransform::TxScale;
}

bool isPixelForPixel(const QTransform& transform) {
    return transform.type() <= QTransform::TxTranslate;
}

/// A picture of fewer pixels a side hides too little to be worth looking into.
constexpr int LEAST_COVER_SIDE = 64;
/// Opaque parts looked into, by picture: pictures are kept from frame to frame, and asked about in each.
constexpr int OPAQUE_PARTS_KEPT = 1024;

bool isOpaque(QRgb pixel) {
    return qAlpha(pixel) == 255;
}

/// The rectangle about the picture's middle in which every pixel is opaque, as a panel's with its rounded
/// corners and its rim left out: as wide as the middle row's opaque run, and as tall as that run goes.
QRect findOpaquePart(const QImage& image) {
    // Reads four bytes a pixel, which holds for the 32-bit formats that `opaquePart` lets through.
    const auto row = [&](int y) {
        return std::span(reinterpret_cast<const QRgb*>(image.constScanLine(y)), std::size_t(image.width()));
    };
    const QPoint middle = image.rect().center();
    const auto across = row(middle.y());
    if (!isOpaque(across[std::size_t(middle.x())]))
        return {};
    // In 100 columns with 8 clear ones at either side, the middle is 49, `left` stops at 8 and
    // `right` at 92, one past the run: `count` is 84 and the rectangle spans columns 8 to 91.
    auto left = across.begin() + middle.x();
    while (left != across.begin() && isOpaque(*std::prev(left)))
        --left;
    const auto right = std::find_if_not(across.begin() + middle.x(), across.end(), isOpaque);
    const auto first = std::size_t(left - across.begin());
    const auto count = std::size_t(right - left);
    const auto isOpaqueRow = [&](int y) {
        return std::ranges::all_of(row(y).subspan(first, count), isOpaque);
    };
    int top = middle.y();
    while (top > 0 && isOpaqueRow(top - 1))
        --top;
    int bottom = middle.y();
    while (bottom < image.height() - 1 && isOpaqueRow(bottom + 1))
        ++bottom;
    return {QPoint(int(first), top), QPoint(int(first + count) - 1, bottom)};
}

QRect opaquePart(const QImage& image) {
    if (!image.hasAlphaChannel())
        return image.rect();
    const bool isLookedInto =
        image.width() >= LEAST_COVER_SIDE && image.height() >= LEAST_COVER_SIDE &&
        (image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32);
    if (!isLookedInto)
        return {};
    // Bands of a frame are painted side by side, and each asks.
    static beside::Guarded<QCache<qint64, QRect>> found(OPAQUE_PARTS_KEPT);
    // An empty result is kept too, so a picture with a clear middle is not scanned each time. The
    // rectangle is given back by value, as the cache owns its entries and may delete them on a
    // later insert.
    return found.with([&](QCache<qint64, QRect>& kept) {
        if (const QRect* part = kept.object(image.cacheKey()))
            return *part;
        const QRect part = findOpaquePart(image);
        kept.insert(image.cacheKey(), new QRect(part));
        return part;
    });
}

void paintTransformed(QPainter& painter, const DrawCommand& command, const QRect& area) {
    painter.save();
    // Set before the transform, since `area` is in the coordinates the painter came with.
    painter.setClipRect(area);
    painter.setTransform(command.transform, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A turned picture comes framed in clear pixels, which smooth its outline.
    painter.setRenderHint(QPainter::Antialiasing, command.image.isNull() && !isUpright(command.transform));
    if (command.image.isNull())
        painter.fillRect(QRectF(0, 0, 1, 1), QColor(command.color));
    else
        painter.drawImage(0, 0, command.image);
    painter.restore();
}

// Opacity and blending stay set on the painter afterwards, so a caller that paints on must set its
// own.
void paintCommand(QPainter& painter, const DrawCommand& command, const QRect& area) {
    painter.setOpacity(command.alpha);
    if (const auto mode = compositionOf(command.blendMode); mode != painter.compositionMode())
        painter.setCompositionMode(mode);

    if (command.image.isNull() && isUpright(command.transform)) {
        painter.fillRect(area, QColor(command.color));
    } else if (!command.image.isNull() && isPixelForPixel(command.transform)) {
        // A picture at 10.4 is drawn from column 10, so an `area` that begins at column 30 shows
        // it from its column 20. `opaqueArea` must round alike, or its claim would lie beside the
        // painted pixels.
        const QPoint origin(qRound(command.transform.dx()), qRound(command.transform.dy()));
        painter.drawImage(area.topLeft(), command.image, area.translated(-origin));
    } else {
        paintTransformed(painter, command, area);
    }
}

} // namespace

// Pictures are compared by cache key, not by pixels: two separately made pictures that look the
// same count as different.
bool DrawCommand::operator==(const DrawCommand& other) const {
    return image.cacheKey() == other.image.cacheKey() && color == other.color &&
           transform == other.transform && alpha == other.alpha && blendMode == other.blendMode &&
           area == other.area;
}

// Must hash no field that `operator==` leaves out, or equal commands could get different
// fingerprints.
std::size_t DrawCommand::fingerprint() const {
    return qHashMulti(0, image.cacheKey(), color, qHash(transform), alpha, int(blendMode), area);
}

QRect DrawCommand::opaqueArea() const {
    if (alpha < 1 || blendMode != BlendMode::Normal)
        return {};
    // A turned rectangle leaves the corners of its `area` bare, so it claims nothing.
    if (image.isNull())
        return isUpright(transform) ? area : QRect();
    if (!isPixelForPixel(transform))
        return {};
    const QPoint origin(qRound(transform.dx()), qRound(transform.dy()));
    return opaquePart(image).translated(origin) & area;
}

void paintCommands(QPainter& painter, std::span<const DrawCommand> commands, const QRect& rect) {
    const auto cover = std::find_if(commands.rbegin(), commands.rend(),
                                    [&](const DrawCommand& command) { return command.covers(rect); });
    // `base()` points one past the command found, hence the step back: if the command at 3 of 5
    // covers `rect`, painting starts at 3 and skips 0 to 2. Without a cover it starts at the
    // first.
    const auto firstSeen = cover == commands.rend() ? commands.begin() : std::prev(cover.base());

    for (const auto& command : std::span(firstSeen, commands.end())) {
        if (command.area.intersects(rect))
            paintCommand(painter, command, command.area & rect);
    }
}

} // namespace cardora
