#pragma once

#include <QImage>

/// Bitmaps to and from the bytes of picture files.
namespace cardora::Pictures {

/// PNG, JPEG, GIF or BMP, turned upright. Null for anything else, and for a damaged or absurdly large
/// picture.
[[nodiscard]] QImage decode(const QByteArray& content);

/// `quality` runs from 0 to 100.
[[nodiscard]] QByteArray encodeJpeg(const QImage& picture, int quality);

/// An opaque picture of that size, filled by the middle of the picture drawn smoothly at one scale across and
/// down: what sticks out beyond the shorter side is cut off evenly on both sides.
[[nodiscard]] QImage cropped(const QImage& picture, QSize size);

/// An opaque picture of that size on white, with the whole picture drawn smoothly in its middle, as large as
/// it fits.
[[nodiscard]] QImage fitted(const QImage& picture, QSize size);

} // namespace cardora::Pictures
