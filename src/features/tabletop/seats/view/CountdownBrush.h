#pragma once

#include "platform/display/Color.h"

#include <QPointF>

#include <cstddef>

namespace cardora {

/// The way of the brush that rubs out a seat's countdown frame, clockwise from the top centre, and the colour
/// that the frame has meanwhile. It moves frame by frame, and measures in design pixels.
class CountdownBrush {
public:
    static constexpr Color GREEN = 0x00FF00;
    static constexpr Color YELLOW = 0xFFFF00;
    static constexpr Color RED = 0xFF0000;

    /// What the brush covers in one frame.
    struct Pace {
        double distance = 0;
        Color colorSteps = 0;

        [[nodiscard]] static Pace of(int seconds, int frameRate);
    };

    void advance(Pace pace);

    [[nodiscard]] QPointF position() const;
    /// In radians; 0 points along the top edge.
    [[nodiscard]] double rotation() const;
    [[nodiscard]] Color color() const { return _color; }
    [[nodiscard]] bool isDone() const;

private:
    void advanceColor(Color steps);

    std::size_t _stretch = 0;
    double _travelled = 0;
    Color _color = GREEN;
};

} // namespace cardora
