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

    void paint(QPainter& painter, const QRect& rect) const;
    /// The same on the CPU, a few rows at a time, which keeps the painting on this thread.
    void paintInBands(QPainter& painter, const QRect& rect) const;

private:
    /// Keeps the screen as it stands under a shade over all of it, so that what moves above the shade is
    /// painted over a copy of it instead of over everything beneath.
    void keepBackdrop(const QRect& viewport);

    std::vector<DrawCommand> _commands;
    /// How many of the commands the backdrop holds, the shade last; none while no shade stands.
    std::size_t _shaded = 0;
    QImage _backdrop;
    std::vector<DrawCommand> _beneath;
};

} // namespace cardora
