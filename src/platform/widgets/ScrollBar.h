#pragma once

#include "platform/widgets/Geometry.h"
#include "platform/widgets/SkinSlot.h"

namespace cardora {

class ScrollAxis;

/// A thumb without a track, along the right or the bottom edge of a scroller. It takes no touches.
class ScrollBar : public SkinSlot {
public:
    /// The thumb is never shorter than it is given.
    ScrollBar(Direction direction, const Skin& thumb, const Padding& padding);

    void follow(const ScrollAxis& axis, QSizeF view);

private:
    Direction _direction;
    Padding _padding;
};

} // namespace cardora
