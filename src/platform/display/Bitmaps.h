#pragma once

#include "platform/display/Color.h"

#include <QImage>

#include <array>

/// Operations on decoded pictures.
namespace cardora::Bitmaps {

[[nodiscard]] QImage transparent(QSize size);

/// The picture in a format that paints without conversion.
[[nodiscard]] QImage paintable(QImage image);

/// Whether the outermost pixels all around are fully clear.
[[nodiscard]] bool hasClearEdges(const QImage& image);

/// The picture in a frame of clear pixels, one wide.
[[nodiscard]] QImage framed(const QImage& image);

/// Smoothly scaled to exactly `size`. A null picture gives a transparent one.
[[nodiscard]] QImage scaled(const QImage& image, QSize size);

/// What each value of a premultiplied pixel's colour channels becomes under a tint, looked up rather than
/// worked out, since some pictures are tinted anew every frame.
class TintProducts {
public:
    explicit TintProducts(Color tint);

    [[nodiscard]] QRgb of(QRgb pixel) const {
        return qRgba(_red[qRed(pixel)], _green[qGreen(pixel)], _blue[qBlue(pixel)], qAlpha(pixel));
    }

private:
    using Products = std::array<uchar, 256>;
    [[nodiscard]] static Products productsWith(int factor);

    Products _red;
    Products _green;
    Products _blue;
};

/// Each channel multiplied by the tint's; white leaves the picture as it is.
[[nodiscard]] QImage tinted(QImage image, Color tint);

/// Writes the pixels of `source` within `area` into `target`, a picture of its size and format, as `tinted`
/// gives them. `target` is copied first if anything else shares its pixels.
void tintWithin(QImage& target, const QImage& source, const QRect& area, Color tint);

/// A picture of `size` covered by copies of `tile`, one of whose corners lies at `origin`.
[[nodiscard]] QImage tiled(const QImage& tile, QSize size, QPoint origin = {});

/// `base` with `cover` stretched smoothly over all of it, as a light over a wallpaper. No copy of `cover` is
/// made at the size of `base`.
[[nodiscard]] QImage covered(QImage base, const QImage& cover);

/// Stretched to `size`, with the corners cut to that radius.
[[nodiscard]] QImage rounded(const QImage& image, QSize size, double radius);

/// Stretched over a disc of that diameter.
[[nodiscard]] QImage circular(const QImage& image, int diameter);

} // namespace cardora::Bitmaps
