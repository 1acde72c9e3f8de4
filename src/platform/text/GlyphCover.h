#pragma once

#include "platform/display/Color.h"

#include <QImage>

/// A strip of glyphs as their cover, one byte a pixel, which is how the bitmap fonts keep their sheets, and
/// the picture that a strip becomes on the screen.
namespace cardora::GlyphCover {

/// A clear strip of that size; null when the size is empty or too large to hold.
[[nodiscard]] QImage clear(QSize size);

/// Lays `area` of the sheet over the strip at `at`. Glyphs that overlap are laid one over the other, as the
/// painter lays white over white.
void add(QImage& strip, const QImage& sheet, const QRect& area, QPoint at);

/// The strip at `size`, in the tint, premultiplied and ready to paint. A strip is reduced by averaging, as a
/// smooth scaling does, and tinted in the same pass, without a picture of four bytes a pixel at its own size.
[[nodiscard]] QImage tinted(const QImage& strip, QSize size, Color tint);

} // namespace cardora::GlyphCover
