#pragma once

#include <QRect>

#include <algorithm>

namespace cardora::assets {

/// Lays rectangles out from left to right, in rows of a given width, with a gap around each.
class ShelfPacker {
public:
    ShelfPacker(int width, int gap) : _width(width), _gap(gap), _next(gap, gap) {}

    QRect place(QSize size) {
        if (_next.x() > _gap && _next.x() + size.width() + _gap > _width) {
            _next = {_gap, _used.height()};
        }
        const QRect cell(_next, size);
        _next.rx() += size.width() + _gap;
        _used = _used.expandedTo({_next.x(), _next.y() + size.height() + _gap});
        return cell;
    }

    /// The size that holds everything placed so far.
    [[nodiscard]] QSize size() const { return _used; }

private:
    int _width;
    int _gap;
    QPoint _next;
    QSize _used{1, 1};
};

} // namespace cardora::assets
