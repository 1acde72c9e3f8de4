#pragma once

#include <QImage>

/// Bitmaps to and from the bytes of picture files.
namespace cardora::Pictures {

/// PNG, JPEG, GIF or BMP, turned upright. Null for anything else, and for a damaged or absurdly large
/// picture.
[[nodiscard]] QImage decode(const QByteArray& content);

/// `quality` runs from 0 to 100.
[[nodiscard]] QByteArray encodeJpeg(const QImage& picture, int quality);

} // namespace cardora::Pictures
