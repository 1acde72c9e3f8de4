#pragma once

#include "platform/core/Timeout.h"

#include <QPointF>

namespace cardora {

class DisplayObject;
class Touch;

/// Tells a tap from a drag, one gesture at a time. A gesture that a scroller or slider took is no tap.
class TouchHelper : public Owner {
public:
    enum Result { TOUCH_BEGIN = 0, TOUCH_END = 1, TOUCH_MOVE = 2, CLICK = 101 };

    /// To be given every touch that `object` hears. A gesture ends in either `CLICK` or `TOUCH_END`.
    Result check(const Touch& touch, const DisplayObject& object);

    /// For things inside scrolling pages: calls `onBegin` once the finger has rested a moment, and `onEnd`
    /// once for each gesture, with whether it was a tap.
    void delayCheck(const Touch& touch, const DisplayObject& object, const Callback<>& onBegin,
                    const Callback<bool>& onEnd);

    /// The stage position of the latest touch that `check` saw.
    [[nodiscard]] QPointF touchPoint() const { return _touchPoint; }

private:
    QPointF _touchPoint;
    bool _cancelClick = false;
    Timeout _restTimeout;
    Callback<> _onBegin;
};

} // namespace cardora
