#pragma once

#include "platform/display/paint/DrawCommand.h"

#include <vector>

namespace cardora {

/// Paints the stage frame after frame, and only where it changed.
/// Changes are found by comparing each frame's draw commands with the last, so nothing stale can show.
class Renderer {
public:
    /// Records the stage as it is now, and gives the rectangles that differ from the frame before.
    [[nodiscard]] std::vector<QRect> prepareFrame();

    void paint(QPainter& painter, const QRect& rect) const { paintCommands(painter, _commands, rect); }

private:
    std::vector<DrawCommand> _commands;
};

} // namespace cardora
