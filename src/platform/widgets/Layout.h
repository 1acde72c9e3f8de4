#pragma once

#include "platform/widgets/Geometry.h"

#include <optional>
#include <vector>

namespace cardora {

class DisplayObject;

/// Tiles are all as large as the largest item. Rows fill from the left, columns from the top.
enum class Flow { Vertical, Horizontal, TiledRows, TiledColumns };

/// What a layout made of a list of sizes: a place for each item, in the same order.
struct Arrangement {
    std::vector<QRectF> places;

    /// The room that the items and the padding need.
    QSizeF size;
};

/// How a container or list places its items: `{.flow = Flow::TiledRows, .gap = 20, .lineGap = 30}`.
struct Layout {
    Flow flow = Flow::Vertical;
    double gap = 0;

    /// Between the rows or columns of tiles, where that is not `gap`.
    std::optional<double> lineGap;
    Padding padding;

    /// Stretching applies across a horizontal or vertical flow.
    Align horizontalAlign = Align::Start;
    Align verticalAlign = Align::Start;

    /// Tiles fill one view after the other, side by side, and none lies across two.
    bool paged = false;

    /// Gives an item the width or height of the view, if the layout stretches that side.
    void stretch(DisplayObject& item, QSizeF view) const;

    /// A side of `view` that is 0 is taken to be as long as the items need.
    [[nodiscard]] Arrangement arrange(const std::vector<QSizeF>& items, QSizeF view) const;
};

} // namespace cardora
