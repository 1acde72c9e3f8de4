#pragma once

#include <QPointF>
#include <QRectF>

namespace cardora {

/// Whether a rectangle holds a point, counting its left and top edges in and its right and bottom edges out,
/// so that rectangles laid side by side never share a point.
[[nodiscard]] inline bool holdsPoint(const QRectF& rect, QPointF point) {
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() &&
           point.y() < rect.bottom();
}

} // namespace cardora
