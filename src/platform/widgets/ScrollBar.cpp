/*
 * Places a thumb along the right or bottom edge so that its length shows how much of the content
 * is in view and its place shows how far it is scrolled. The scroller calls follow whenever the
 * axis may have changed.
 */
#include "platform/widgets/ScrollBar.h"

#include "platform/widgets/ScrollAxis.h"

namespace cardora {

ScrollBar::ScrollBar(Direction direction, const Skin& thumb, const Padding& padding)
    : _direction(direction), _padding(padding) {
    show(thumb);
    setTouchable(false);
}

void ScrollBar::follow(const ScrollAxis& axis, QSizeF view) {
    // Returning here also keeps a maximum of zero out of the division below.
    setVisible(axis.maximum() > 0);
    if (!isVisible())
        return;

    const QRectF lane = QRectF({}, view) - _padding;
    const QSizeF natural = skin().naturalSize();
    const double laneLength = along(_direction, lane.size());
    const double position = std::clamp(axis.position(), 0.0, axis.maximum());
    const double overPull = std::abs(axis.position() - position);
    const double shownShare = axis.viewLength() / (axis.viewLength() + axis.maximum());
    // The thumb shrinks by the over-pull, down to its natural length. With a view of 100, a
    // maximum of 300 and a lane of 100 it is 25 long, and at position 150 starts at 37.5.
    const double length =
        std::max(along(_direction, natural), std::round(laneLength * shownShare - overPull));
    const double start = (laneLength - length) * position / axis.maximum();

    if (_direction == Direction::Horizontal)
        skin().stretchOver({lane.left() + start, lane.bottom() - natural.height(), length, natural.height()});
    else
        skin().stretchOver({lane.right() - natural.width(), lane.top() + start, natural.width(), length});
}

} // namespace cardora
