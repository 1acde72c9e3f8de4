/*
 * Draws a row of up to four achievements side by side on one background, and opens a detail panel
 * for the one that is tapped. The cells are made once and refilled at each draw, and they share
 * the one panel that the row owns.
 */
#include "features/profile/glory/achievements/GloryCareerRendererItem.h"

#include "features/profile/glory/achievements/GloryDetailPanel.h"
#include "features/profile/glory/achievements/GloryItemChildrenBtn.h"
#include "platform/display/Quad.h"
#include "platform/display/ThreeSliceImage.h"
#include "platform/widgets/ListBase.h"

namespace cardora {

namespace {

constexpr double BACKGROUND_CAP = 24;
constexpr double BACKGROUND_MIDDLE = 8;

} // namespace

void GloryCareerRendererItem::initialize() {
    _background = add<ThreeSliceImage>("glory_list_item_backgroud", BACKGROUND_CAP, BACKGROUND_MIDDLE);
    _background->setTouchable(false);
    for (auto& cell : _cells) {
        cell = add<GloryItemChildrenBtn>();
        // Validating creates the cell's touchQuad, which the listener below needs. That listener
        // holds a plain pointer, because the cell owns the quad and a Ref would close a circle
        // that keeps both alive.
        cell->validate();
        cell->touchQuad->touched.add(
            {this, [this, each = cell.get()](const Touch& touch) { onCellTouch(touch, *each); }});
    }
    _describeSprite = make<GloryDetailPanel>();
}

void GloryCareerRendererItem::draw() {
    const double width = explicitWidth().value_or(owner() ? owner()->actualWidth() : actualWidth());
    const double height = _background->height();
    _background->setWidth(width);
    // Rounded starts and floored widths keep the cells from overlapping: a row 402 wide gives
    // 100.5 a cell, so they start at 0, 101, 201 and 302 and are 100 wide.
    const double cellWidth = width / double(_cells.size());
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const auto& glory = data()[i];
        _cells[i]->setVisible(glory != nullptr);
        _cells[i]->setX(std::round(cellWidth * double(i)));
        if (glory)
            _cells[i]->setGloryData(glory, std::floor(cellWidth), height);
    }
    setMeasuredSize({width, height});
}

void GloryCareerRendererItem::onCellTouch(const Touch& touch, GloryItemChildrenBtn& cell) {
    if (_touchHelper.check(touch, *cell.touchQuad) != TouchHelper::CLICK || !cell.gloryData())
        return;
    // The panel is centred over the whole list, not over the row that was tapped.
    const QRectF over = owner() ? owner()->stageBounds() : stageBounds();
    _describeSprite->showFor(*cell.gloryData(), over);
}

} // namespace cardora
