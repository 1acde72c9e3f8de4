#pragma once

#include "platform/core/Duration.h"
#include "platform/display/Image.h"

namespace cardora {

/// The beam that reaches from the middle of the table to the seat whose turn it is.
class TableLight : public Image {
public:
    TableLight();

    /// Turns the shorter way, and stretches to reach the point. Without a duration it jumps there.
    void pointAt(QPointF target, Duration duration);
};

} // namespace cardora
