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

[[nodiscard]] constexpr double along(Direction direction, QPointF point) {
    return direction == Direction::Horizontal ? point.x() : point.y();
}

[[nodiscard]] constexpr double along(Direction direction, QSizeF size) {
    return direction == Direction::Horizontal ? size.width() : size.height();
}

} // namespace cardora
