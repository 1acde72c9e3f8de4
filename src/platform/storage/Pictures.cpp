/*
 * Decodes picture bytes, encodes JPEG and redraws pictures at a given size. `decode` checks
 * format, completeness and size before it reads any pixels. `cropped` and `fitted` differ only in
 * how they scale: each centres a rectangle and leaves the drawing to `drawnOnWhite`.
 */
#include "platform/storage/Pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace cardora::Pictures {

namespace {

constexpr int LONGEST_SIDE = 8192;

// The JPEG decoder would paint the missing rest grey and report success.
bool isCutOffJpeg(const QByteArray& content) {
    constexpr QByteArrayView START_OF_SCAN = "\xFF\xDA";
    constexpr QByteArrayView END_OF_IMAGE = "\xFF\xD9";
    // Without a scan marker the inner search gives -1, which starts the outer one at the last
    // byte; two bytes cannot fit there, so the content counts as cut off.
    return content.indexOf(END_OF_IMAGE, content.indexOf(START_OF_SCAN)) < 0;
}

} // namespace

QImage decode(const QByteArray& content) {
    QBuffer buffer;
    buffer.setData(content);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const auto format = reader.format();
    if (!QByteArrayList{"png", "jpeg", "gif", "bmp"}.contains(format))
        return {};
    if (format == "jpeg" && isCutOffJpeg(content))
        return {};
    // The size is known before the pixels are decoded, so a huge picture costs no memory for them.
    // It is the size before turning, but the longer side is the same either way.
    const auto size = reader.size();
    return std::max(size.width(), size.height()) <= LONGEST_SIDE ? reader.read() : QImage();
}

QByteArray encodeJpeg(const QImage& picture, int quality) {
    QBuffer buffer;
    picture.save(&buffer, "jpeg", quality);
    return buffer.data();
}

namespace {

QImage drawnOnWhite(const QImage& picture, QSize size, const QRectF& area) {
    QImage result(size, QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, picture);
    return result;
}

} // namespace

QImage cropped(const QImage& picture, QSize size) {
    // A 400x300 picture for 100x100 is shown at about 133x100 with its corner at x = -16.7, and
    // the painter clips both sides.
    const QSizeF shown = QSizeF(picture.size()).scaled(size, Qt::KeepAspectRatioByExpanding);
    const QPointF corner((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2);
    return drawnOnWhite(picture, size, QRectF(corner, shown));
}

QImage fitted(const QImage& picture, QSize size) {
    // The same 400x300 picture is shown here at 100x75 with its corner at y = 12.5, which leaves
    // white bands above and below.
    const QSizeF shown = QSizeF(picture.size()).scaled(size, Qt::KeepAspectRatio);
    const QPointF corner((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2);
    return drawnOnWhite(picture, size, QRectF(corner, shown));
}

} // namespace cardora::Pictures
