#include "platform/display/RenderTexture.h"

#include "platform/display/Bitmaps.h"
#include "platform/display/Stage.h"
#include "platform/display/paint/Canvas.h"

#include <QPainter>

namespace cardora {

namespace {

QImage clearPixels(QSizeF size) {
    return Bitmaps::transparent(size.toSize().expandedTo({1, 1}));
}

} // namespace

RenderTexture::RenderTexture(QSizeF size) : Texture({}, clearPixels(size), size) {}

void RenderTexture::draw(DisplayObject& object) {
    QImage& pixels = edit();
    if (pixels.isNull())
        pixels = clearPixels(size());
    const QRect whole = pixels.rect();
    Canvas canvas(whole);
    canvas.draw(object);
    QPainter painter(&pixels);
    paintCommands(painter, canvas.takeCommands(), whole);
    stage().setNeedsPaint();
}

void RenderTexture::clear() {
    QImage& pixels = edit();
    if (pixels.isNull())
        pixels = clearPixels(size());
    else
        pixels.fill(Qt::transparent);
    stage().setNeedsPaint();
}

void RenderTexture::release() {
    edit() = {};
}

} // namespace cardora
