#pragma once

#include <QMarginsF>
#include <QRectF>

namespace cardora {

enum class Direction { Horizontal, Vertical };

/// Where something stands in the room that it is given. Start is left or top.
enum class Align { Start, Center, End, Stretch };

/// Left, top, right, bottom.
using Padding = QMarginsF;

[[nodiscard]] constexpr Padding paddingOf(double horizontal, double vertical) {
    return {horizontal, vertical, horizontal, vertical};
}

[[nodiscard]] constexpr Padding paddingOf(double all) {
    return paddingOf(all, all);
}

/// The offset of something that leaves `spare` room, in whole pixels.
[[nodiscard]] constexpr double offsetFor(Align align, double spare) {
    return align == Align::Center ? qRound(spare / 2) : align == Align::End ? spare : 0;
}

/// The corner of something of that size when it is aligned in an area.
[[nodiscard]] constexpr QPointF aligned(QSizeF size, const QRectF& area, Align horizontal, Align vertical) {
    return {area.left() + offsetFor(horizontal, area.width() - size.width()),
            area.top() + offsetFor(vertical, area.height() - size.height())};
}

/// How far a rectangle reaches to the right of and below the origin.
[[nodiscard]] constexpr QSizeF extentOf(const QRectF& rect) {
    return QSizeF(rect.right(), rect.bottom()).expandedTo({0, 0});
}

[[nodiscard]] constexpr double along(Direction direction, QPointF point) {
    return direction == Direction::Horizontal ? point.x() : point.y();
}

[[nodiscard]] constexpr double along(Direction direction, QSizeF size) {
    return direction == Direction::Horizontal ? size.width() : size.height();
}

} // namespace cardora
