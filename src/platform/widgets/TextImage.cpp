/*
 * Paints a text layout into an image. `show` drops the old raster only when the layout or the
 * width changes; `paintBounds` widens the text's box by its overhang, and `rasterize` maps that
 * wider box onto the pixels.
 */
#include "platform/widgets/TextImage.h"

#include "platform/text/TextLayout.h"
#include "platform/widgets/Geometry.h"

#include <QPainter>

namespace cardora {

void TextImage::show(Ref<const TextLayout> layout, double width) {
    if (layout == _layout && width == _width)
        return;
    _layout = std::move(layout);
    _width = width;
    invalidateRaster();
}

QRectF TextImage::localBounds() const {
    return _layout ? _layout->bounds(_width) : QRectF();
}

QRectF TextImage::paintBounds() const {
    const QRectF text = localBounds();
    return text.isEmpty() ? text : text + paddingOf(_layout->overhang());
}

QImage TextImage::rasterize(QSize pixels) const {
    const QRectF area = paintBounds();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
    // Counts in text units, before scaling: a corner at -2 lands on pixel 0.
    painter.translate(-area.topLeft());
    _layout->paint(painter, _width);
    return image;
}

} // namespace cardora
