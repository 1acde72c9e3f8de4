/*
 * Fits an object by its width alone: one 200 wide gets scale 0.5 in an area of 100.
 */
#include "platform/widgets/ShrinkInto.h"

#include "platform/widgets/Widget.h"

namespace cardora {

void shrinkInto(DisplayObject& object, const QRectF& area) {
    const double width = object.localBounds().width();
    object.setScale(width > area.width() ? area.width() / width : 1);
    placeIn(object, area);
}

} // namespace cardora
