#pragma once

#include "platform/display/Color.h"

#include <QImage>
#include <QTransform>

#include <span>

class QPainter;

namespace cardora {

/// One picture or filled rectangle of a frame, with everything that decides its pixels.
struct DrawCommand {
    /// Null for a rectangle of `color`.
    QImage image;
    Color color = BLACK;

    /// From the picture's pixels, or from the unit square, to the screen.
    QTransform transform;
    double alpha = 1;
    BlendMode blendMode = BlendMode::Normal;

    /// The screen pixels that it may touch, after clipping.
    QRect area;

    /// Equal commands give the same pixels, and have the same fingerprint.
    bool operator==(const DrawCommand& other) const;
    [[nodiscard]] std::size_t fingerprint() const;

    /// Screen pixels in which nothing beneath shows through: for a picture with clear or translucent parts,
    /// the opaque rectangle about its middle; empty for one too small to hide much.
    [[nodiscard]] QRect opaqueArea() const;

    /// Whether nothing beneath shows through anywhere in `rect`.
    [[nodiscard]] bool covers(const QRect& rect) const {
        return area.contains(rect) && opaqueArea().contains(rect);
    }
};

/// Paints the part of `commands` that lies in `rect`.
void paintCommands(QPainter& painter, std::span<const DrawCommand> commands, const QRect& rect);

} // namespace cardora
