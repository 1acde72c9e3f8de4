#include "platform/display/RenderTexture.h"

#include "platform/display/Bitmaps.h"
#include "platform/display/Stage.h"
#include "platform/display/paint/Canvas.h"

#include <QPainter>

namespace cardora {

RenderTexture::RenderTexture(QSizeF size)
    : Texture({}, Bitmaps::transparent(size.toSize().expandedTo({1, 1})), size) {}

void RenderTexture::draw(DisplayObject& object) {
    const QRect whole = source().rect();
    Canvas canvas(whole);
    canvas.draw(object);
    QPainter painter(&edit());
    paintCommands(painter, canvas.takeCommands(), whole);
    stage().setNeedsPaint();
}

void RenderTexture::clear() {
    edit().fill(Qt::transparent);
    stage().setNeedsPaint();
}

} // namespace cardora
