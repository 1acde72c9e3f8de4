#pragma once

#include <QRectF>

namespace cardora {

class DisplayObject;

/// Centres an object in an area of its parent, scaled down if it is too wide for it.
void shrinkInto(DisplayObject& object, const QRectF& area);

} // namespace cardora
