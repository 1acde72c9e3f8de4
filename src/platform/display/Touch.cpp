/*
 * Converts a touch's stage position into an object's own local coordinates.
 */
#include "platform/display/Touch.h"

#include "platform/display/DisplayObject.h"

namespace cardora {

QPointF Touch::positionIn(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

} // namespace cardora
