/*
 * Computes where items of given sizes stand and how much room they need. `stack` sets them in a
 * single line and `tile` in equal cells; the sideways flows swap x and y in the input, run the
 * same code and swap the result back. `arrange` moves nothing itself: callers apply the places it
 * returns. They call `stretch` on an item before they measure it, so that the sizes passed in
 * already reflect it.
 */
#include "platform/widgets/Layout.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

namespace cardora {

namespace {

using Sizes = std::vector<QSizeF>;

// Scaled sizes are fractional; a tile that misses by less than this still fits.
constexpr double FIT_TOLERANCE = 0.5;

QSizeF largestOf(const Sizes& items) {
    QSizeF largest(0, 0);
    for (const QSizeF item : items)
        largest = largest.expandedTo(item);
    return largest;
}

double spanOf(int count, double length, double gap) {
    // Three items of 100 with a gap of 10 span 320; the maximum keeps a count of 0 from adding a
    // negative gap.
    return count * length + std::max(count - 1, 0) * gap;
}

int countFitting(double room, double length, double gap) {
    // The last item needs no gap after it, so one gap is added to the room: 320 of room, length
    // 100 and gap 10 give 330.5 / 110, so 3. The inner maximum prevents division by zero, and the
    // outer one keeps the result usable as a divisor.
    return std::max(1, static_cast<int>((room + gap + FIT_TOLERANCE) / std::max(length + gap, 1.0)));
}

int divideUp(int count, int divisor) {
    // Rounds up: 7 tiles in 3 columns take 3 rows.
    return (count + divisor - 1) / divisor;
}

/// The corner of a block of items in the view. A block that overflows begins at the start.
QPointF cornerOf(const Layout& layout, QSizeF block, QSizeF view) {
    const QSizeF spare = (view.shrunkBy(layout.padding) - block).expandedTo({0, 0});
    return {layout.padding.left() + offsetFor(layout.horizontalAlign, spare.width()),
            layout.padding.top() + offsetFor(layout.verticalAlign, spare.height())};
}

Arrangement stack(const Layout& layout, const Sizes& items, QSizeF view) {
    const bool stretches = layout.horizontalAlign == Align::Stretch;
    const double room = view.shrunkBy(layout.padding).width();
    // The height starts one gap short because the loop adds a gap after every item: heights 50 and
    // 30 with gap 10 give -10 + 60 + 40 = 80 + 10 = 90.
    QSizeF block(stretches && room > 0 ? room : largestOf(items).width(), items.empty() ? 0 : -layout.gap);
    for (const QSizeF item : items)
        block.rheight() += item.height() + layout.gap;

    Arrangement result{{}, block.grownBy(layout.padding)};
    double y = cornerOf(layout, block, view).y();
    for (QSizeF item : items) {
        if (stretches)
            item.setWidth(block.width());
        // Where the widest item exceeds the room, items align within the block instead, so the
        // spare width is never negative.
        const double spare = std::max(room, block.width()) - item.width();
        result.places.emplace_back(
            QPointF(layout.padding.left() + offsetFor(layout.horizontalAlign, spare), y), item);
        y += item.height() + layout.gap;
    }
    return result;
}

/// Tiles in rows; pages follow each other by `pageStep`.
Arrangement tile(const Layout& layout, const Sizes& items, QSizeF view, QPointF pageStep) {
    const int count = static_cast<int>(items.size());
    const double lineGap = layout.lineGap.value_or(layout.gap);
    const QSizeF cell = largestOf(items);
    const QSizeF room = view.shrunkBy(layout.padding);
    // A view without a width sets no limit, so all tiles go in one row; an empty list still counts
    // one column, as `columns` is a divisor.
    const int columns =
        view.width() > 0 ? countFitting(room.width(), cell.width(), layout.gap) : std::max(count, 1);
    const int rows =
        layout.paged ? countFitting(room.height(), cell.height(), lineGap) : divideUp(count, columns);
    const QSizeF block(spanOf(columns, cell.width(), layout.gap), spanOf(rows, cell.height(), lineGap));

    Arrangement result{{}, block.grownBy(layout.padding)};
    for (int index = 0; index < count; ++index) {
        // With 3 columns and 2 rows, index 10 is on page 1, column 1, row 1. Unpaged, the rows
        // hold all tiles and the page stays 0.
        const int page = index / (columns * rows);
        const QPointF inPage(index % columns * (cell.width() + layout.gap),
                             index / columns % rows * (cell.height() + lineGap));
        const QSizeF spare = cell - items[index];
        // A smaller item is centred in its cell, whatever the layout's alignment, which applies to
        // the block.
        const QPointF inCell(offsetFor(Align::Center, spare.width()),
                             offsetFor(Align::Center, spare.height()));
        result.places.emplace_back(cornerOf(layout, block, view) + page * pageStep + inPage + inCell,
                                   items[index]);
        // The last item's page decides: pages 0 to 2 of a view 300 wide make 900. Without items
        // the padded block remains.
        if (layout.paged)
            result.size = view + QSizeF(pageStep.x(), pageStep.y()) * page;
    }
    return result;
}

Layout transposed(Layout layout) {
    const Padding padding = layout.padding;
    // The gaps are not swapped: `gap` follows the run of tiles and `lineGap` separates the runs,
    // in either direction.
    layout.padding = {padding.top(), padding.left(), padding.bottom(), padding.right()};
    std::swap(layout.horizontalAlign, layout.verticalAlign);
    return layout;
}

Sizes transposed(Sizes items) {
    for (QSizeF& item : items)
        item.transpose();
    return items;
}

Arrangement transposed(Arrangement arrangement) {
    for (QRectF& place : arrangement.places)
        place = {place.topLeft().transposed(), place.size().transposed()};
    arrangement.size.transpose();
    return arrangement;
}

} // namespace

void Layout::stretch(DisplayObject& item, QSizeF view) const {
    // Without room on the stretched side, the item keeps its own size.
    const QSizeF room = view.shrunkBy(padding);
    if (flow == Flow::Vertical && horizontalAlign == Align::Stretch && room.width() > 0)
        item.setWidth(room.width());
    if (flow == Flow::Horizontal && verticalAlign == Align::Stretch && room.height() > 0)
        item.setHeight(room.height());
}

// The two sideways flows are the other two, mirrored along the diagonal.
Arrangement Layout::arrange(const Sizes& items, QSizeF view) const {
    switch (flow) {
    case Flow::Horizontal: return transposed(stack(transposed(*this), transposed(items), view.transposed()));
    case Flow::TiledRows: return tile(*this, items, view, {view.width(), 0});
    case Flow::TiledColumns:
        // The page step is given in swapped coordinates, so pages of columns also end up side by
        // side.
        return transposed(tile(transposed(*this), transposed(items), view.transposed(), {0, view.width()}));
    case Flow::Vertical: break;
    }
    return stack(*this, items, view);
}

} // namespace cardora
