/*
 * Makes, scales, tints and tiles pictures held in memory. The tinting code reads pixels as 32-bit
 * QRgb values, so `tinted` first passes its input through `paintable`, while `tintWithin` relies
 * on its caller for the format. `circular` builds on `rounded` and that on `scaled`, so a null
 * picture comes out clear in all three. The functions share no state, and only `tintWithin` writes
 * into a picture of its caller's.
 */
#include "platform/display/Bitmaps.h"

#include "platform/display/paint/Bands.h"

#include <QPainter>

#include <algorithm>
#include <span>

namespace cardora::Bitmaps {

QImage transparent(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, so the fill is needed.
    image.fill(Qt::transparent);
    return image;
}

bool hasClearEdges(const QImage& image) {
    // Any other format gives false even if its edges are clear, since the rows below are read as
    // QRgb.
    if (image.isNull() || image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const auto row = [&](int y) {
        return std::span(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
    };
    const auto isClear = [](QRgb pixel) { return qAlpha(pixel) == 0; };
    if (!std::ranges::all_of(row(0), isClear) || !std::ranges::all_of(row(image.height() - 1), isClear))
        return false;
    // The outer rows were checked whole, so the rows between need only their two end pixels.
    for (int y = 1; y < image.height() - 1; ++y) {
        if (!isClear(row(y).front()) || !isClear(row(y).back()))
            return false;
    }
    return true;
}

QImage framed(const QImage& image) {
    QImage frame = transparent(image.size() + QSize(2, 2));
    QPainter painter(&frame);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(1, 1, image);
    return frame;
}

QImage paintable(QImage image) {
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

QImage scaled(const QImage& image, QSize size) {
    if (image.isNull())
        return transparent(size);
    // Smooth scaling may change the format, hence the conversion after it.
    return paintable(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

TintProducts::TintProducts(Color tint)
    : _red(productsWith(qRed(tint))), _green(productsWith(qGreen(tint))), _blue(productsWith(qBlue(tint))) {}

TintProducts::Products TintProducts::productsWith(int factor) {
    Products products;
    // Adding 127 rounds to the nearest value: 3 under a factor of 128 is 384 / 255, about 1.51,
    // and gives 511 / 255 = 2. A factor of 255 gives each channel back unchanged.
    for (int channel = 0; channel < 256; ++channel)
        products[channel] = uchar((channel * factor + 127) / 255);
    return products;
}

QImage tinted(QImage image, Color tint) {
    image = paintable(std::move(image));
    // The mask ignores the top byte of the tint. Returning before `bits()` also spares a copy of
    // pixels that are shared.
    if ((tint & WHITE) == WHITE)
        return image;
    const TintProducts products(tint);
    // Rows of 32-bit pixels have no padding, so one span covers the whole picture.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        if (pixel != 0)
            pixel = products.of(pixel);
    }
    return image;
}

void tintWithin(QImage& target, const QImage& source, const QRect& area, Color tint) {
    const QRect within = area & source.rect();
    if (within.isEmpty())
        return;
    const TintProducts products(tint);
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y)) + within.left();
        // Clear pixels are written too, so that they replace what `target` held there.
        std::transform(from, from + within.width(),
                       reinterpret_cast<QRgb*>(target.scanLine(y)) + within.left(),
                       [&](QRgb pixel) { return pixel != 0 ? products.of(pixel) : pixel; });
    }
}

QImage tiled(const QImage& tile, QSize size, QPoint origin) {
    // A window that lies within one tile, as a strip scrolling through its picture, is a plain copy: the
    // painter's tiling would hand a tall one to its pool of threads at every frame.
    if (const QRect window(-origin, size); tile.rect().contains(window))
        return tile.copy(window);
    QImage image(size, tile.format());
    QPainter painter(&image);
    // The new picture is uninitialised, so the tiles must replace its pixels and not blend with
    // them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setBrushOrigin(origin);
    painter.fillRect(image.rect(), tile);
    return image;
}

QImage covered(QImage base, const QImage& cover) {
    QPainter painter(&base);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    forEachBand(base.rect(), [&](const QRect& band) {
        // Only the clip changes from band to band. The cover is always stretched over the whole
        // base, so the bands fit together.
        painter.setClipRect(band);
        painter.drawImage(QRectF(base.rect()), cover);
    });
    // Painting must end before `base` is moved out to the caller.
    painter.end();
    return base;
}

QImage rounded(const QImage& image, QSize size, double radius) {
    QImage result = transparent(size);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The picture serves as the brush, so the antialiasing of the shape softens its cut corners.
    painter.setBrush(scaled(image, size));
    painter.drawRoundedRect(result.rect(), radius, radius);
    return result;
}

QImage circular(const QImage& image, int diameter) {
    return rounded(image, {diameter, diameter}, diameter / 2.0);
}

} // namespace cardora::Bitmaps
