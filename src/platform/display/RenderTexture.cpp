/*
 * Draws display objects into a texture's own pixels: a temporary canvas records the object's
 * commands, which are then painted over what is already there. Releasing leaves a null image,
 * which the next drawing or clearing replaces with transparent pixels.
 */
#include "platform/display/RenderTexture.h"

#include "platform/display/Bitmaps.h"
#include "platform/display/Stage.h"
#include "platform/display/paint/Canvas.h"

#include <QPainter>

#include <numeric>
#include <vector>

namespace cardora {

namespace {

QSize pixelSize(QSizeF size) {
    return size.toSize().expandedTo({1, 1});
}

QImage clearPixels(QSizeF size) {
    return Bitmaps::transparent(pixelSize(size));
}

} // namespace

RenderTexture::RenderTexture(QSizeF size) : Texture({}, clearPixels(size), size) {}

void RenderTexture::draw(DisplayObject& object) {
    const QRect whole({}, pixelSize(size()));
    Canvas canvas(whole);
    canvas.draw(object);
    const std::vector<DrawCommand> commands = canvas.takeCommands();
    // The union of the commands' areas tells `editWithin` which part of the pixels this drawing
    // may change. Commands covering 0 to 10 and 30 to 40 across give one span from 0 to 40.
    const QRect touched =
        std::accumulate(commands.begin(), commands.end(), QRect(),
                        [](const QRect& sum, const DrawCommand& command) { return sum | command.area; });
    editWithin(touched, [&](QImage& pixels) {
        // Null after `release`, and a painter cannot draw on a null image.
        if (pixels.isNull())
            pixels = clearPixels(size());
        QPainter painter(&pixels);
        paintCommands(painter, commands, whole);
    });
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
