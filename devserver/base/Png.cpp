/*
 * Encodes an image as PNG into a buffer in memory.
 */
#include "devserver/base/Png.h"

#include <QBuffer>
#include <QImage>

namespace cardora::devserver {

QByteArray pngOf(const QImage& image) {
    QBuffer png;
    image.save(&png, "PNG");
    return png.data();
}

} // namespace cardora::devserver
