#include "platform/display/Bitmaps.h"

#include <QPainter>

#include <span>

namespace cardora::Bitmaps {

QImage transparent(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage paintable(QImage image) {
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

QImage scaled(const QImage& image, QSize size) {
    if (image.isNull())
        return transparent(size);
    return paintable(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage tinted(QImage image, Color tint) {
    image = paintable(std::move(image));
    const auto times = [](int channel, int factor) { return (channel * factor + 127) / 255; };
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(times(qRed(pixel), qRed(tint)), times(qGreen(pixel), qGreen(tint)),
                      times(qBlue(pixel), qBlue(tint)), qAlpha(pixel));
    }
    return image;
}

QImage rounded(const QImage& image, QSize size, double radius) {
    QImage result = transparent(size);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(scaled(image, size));
    painter.drawRoundedRect(result.rect(), radius, radius);
    return result;
}

QImage circular(const QImage& image, int diameter) {
    return rounded(image, {diameter, diameter}, diameter / 2.0);
}

} // namespace cardora::Bitmaps
