#pragma once

#include "platform/core/Ref.h"

#include <QSizeF>

namespace cardora {

class DisplayObject;
class NineSliceImage;
class Sprite;
class Touch;
class TouchHelper;

/// How a store row answers a finger: while it rests there, a dark plate covers the row and the row's content
/// sinks a little; a tap lifts it again and tells the row.
class RowPress {
public:
    /// The plate joins `row` above `content`.
    RowPress(Sprite& row, Ref<Sprite> content);

    /// Covers that much of the row.
    void setSize(QSizeF size);

    /// Whether the touch, which `area` heard, ended as a tap.
    [[nodiscard]] bool isTap(const Touch& touch, TouchHelper& helper, const DisplayObject& area);

    void press();
    void release();

private:
    Ref<Sprite> _content;
    Ref<NineSliceImage> _plate;
    double _restY = 0;
    bool _isPressed = false;
};

} // namespace cardora
