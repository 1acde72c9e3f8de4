/*
 * Keeps rows only for items that reach into the view and reuses them as it scrolls.
 * `layOutContent` binds the shown rows anew if data or size changed, measures the items and stores
 * a place for each index; `showContent` then removes and adds rows by those places. A row is in
 * `_rows` under its index while shown and otherwise waits in `_spareRows`. The selection is held
 * as an index and copied to the rows.
 */
#include "platform/widgets/ListBase.h"

#include "platform/widgets/ItemRenderer.h"

#include <QScopedValueRollback>

namespace cardora {

namespace {

// Unlike `QRectF::intersects` this holds for a row without a size, which may get one once it is shown.
bool reachesInto(const QRectF& place, const QRectF& view) {
    return place.right() >= view.left() && place.left() < view.right() && place.bottom() >= view.top() &&
           place.top() < view.bottom();
}

} // namespace

ListBase::ListBase() = default;

ListBase::~ListBase() = default;

void ListBase::setLayout(const Layout& layout) {
    _layout = layout;
    refresh();
}

void ListBase::setItemSize(QSizeF size) {
    change(_itemSize, size, Invalid::Data);
}

void ListBase::setVariableItemSize(bool variable) {
    // Sizes kept from the uniform mode are copies of one measure, and `measureItems` would take
    // them for known.
    _sizes.clear();
    _variableItemSize = variable;
    refresh();
}

void ListBase::refresh() {
    invalidate(Invalid::Data);
    if (_selectedIndex >= itemCount())
        setSelectedIndex(NONE);
}

void ListBase::reset() {
    // With all rows gone, the new items come in through `addRow`, so `rowAdded` is emitted for
    // them too.
    while (!_rows.empty())
        removeRow(_rows.begin()->first);
    _sizes.clear();
    refresh();
    setSelectedIndex(NONE);
}

void ListBase::setSelectedIndex(int index) {
    const int selected = index >= 0 && index < itemCount() ? index : NONE;
    // The index is stored before anyone is told, so a listener reads the new value, and setting it
    // again ends here.
    if (std::exchange(_selectedIndex, selected) == selected)
        return;
    for (const auto& [rowIndex, row] : _rows)
        row->change(row->_selected, rowIndex == selected, Invalid::Selected);
    selectionChanged.emit(selected);
}

void ListBase::scrollToIndex(int index, Duration duration) {
    // Brings `_places` up to date before it is indexed.
    validate();
    if (index >= 0 && index < std::ssize(_places))
        scrollTo(_places[index].topLeft() - QPointF(_layout.padding.left(), _layout.padding.top()), duration);
}

Ref<ItemRendererBase> ListBase::rendererAt(int index) const {
    validateForReading();
    const auto found = _rows.find(index);
    return found == _rows.end() ? nullptr : found->second;
}

QSizeF ListBase::layOutContent(QSizeF view) {
    // Rows past the end must go before binding, which looks up the item by the row's index.
    while (!_rows.empty() && _rows.rbegin()->first >= itemCount())
        removeRow(_rows.rbegin()->first);
    if (isInvalid(Invalid::Data) || isInvalid(Invalid::Size)) {
        for (const auto& [index, row] : _rows)
            bind(*row, index);
    }
    measureItems();
    Arrangement arrangement = _layout.arrange(_sizes, view);
    _places = std::move(arrangement.places);
    return arrangement.size;
}

// Rows out of view keep the size that they last had, so adding to a long list measures only what is new.
void ListBase::measureItems() {
    const int count = itemCount();
    if (!_variableItemSize) {
        // Measures the first row in view, or item 0 if there is none, and uses that size for all.
        // A set item size or an empty list needs no measuring.
        const int typical = _rows.empty() ? 0 : _rows.begin()->first;
        _sizes.assign(count, count == 0 || _itemSize ? _itemSize.value_or(QSizeF()) : measure(typical));
        return;
    }
    const int known = static_cast<int>(_sizes.size());
    _sizes.resize(count);
    for (int index = 0; index < count; ++index) {
        if (index >= known || _rows.contains(index))
            _sizes[index] = measure(index);
    }
}

QSizeF ListBase::measure(int index) {
    if (const auto shown = _rows.find(index); shown != _rows.end())
        return shown->second->localBounds().size();
    // Bound only to be measured, this row goes back to the spares without joining the surface.
    const Row row = spareRow();
    bind(*row, index);
    _spareRows.push_back(row);
    return row->localBounds().size();
}

void ListBase::showContent(const QRectF& view) {
    // A different count means that the places belong to earlier items, so nothing is shown by them
    // until the next layout.
    if (std::ssize(_places) != itemCount())
        return refresh();
    // Loops over a copy because `removeRow` changes `_rows`. Removal comes first, so that `addRow`
    // can reuse the freed rows.
    for (const auto& [index, row] : std::map(_rows)) {
        if (!reachesInto(_places[index], view))
            removeRow(index);
    }
    for (int index = 0; index < std::min<int>(itemCount(), _places.size()); ++index) {
        if (reachesInto(_places[index], view) && !_rows.contains(index))
            addRow(index);
    }
    for (const auto& [index, row] : _rows)
        row->setPosition(_places[index].topLeft());
}

ListBase::Row ListBase::spareRow() {
    if (!_spareRows.empty()) {
        Row row = std::move(_spareRows.back());
        _spareRows.pop_back();
        return row;
    }
    Row row = createRenderer();
    // Done once per row: a spare keeps its owner, token and listener.
    row->_owner = this;
    row->_ownerToken = token();
    row->resized.add({this, &ListBase::onRowResized});
    return row;
}

void ListBase::bind(ItemRendererBase& row, int index) {
    const QScopedValueRollback binding(_binding, true);
    if (_itemSize)
        row.setSize(*_itemSize);
    else
        _layout.stretch(row, offeredSize());
    row._index = index;
    // Set directly, since `setSelected` would write back to the list's selection.
    row.change(row._selected, index == _selectedIndex, Invalid::Selected);
    giveItem(row, index);
    // The row draws with index, selection and item in place, while `_binding` still mutes
    // `onRowResized`.
    row.validate();
}

void ListBase::addRow(int index) {
    const Row row = spareRow();
    bind(*row, index);
    // Resizes during `bind` are ignored, so a size other than the measured one has to be noticed
    // here.
    if (_variableItemSize && row->localBounds().size() != _sizes[index])
        invalidate(Invalid::Layout);
    _rows.emplace(index, row);
    // Children stay in index order: between rows 4 and 6, row 5 goes in at position 1.
    surface().addChildAt(row, static_cast<int>(std::distance(_rows.begin(), _rows.find(index))));
    rowAdded.emit(row.get());
}

void ListBase::removeRow(int index) {
    // The index must be in `_rows`, as extracting a missing key yields no mapped row.
    const Row row = _rows.extract(index).mapped();
    row->removeFromParent();
    _spareRows.push_back(row);
}

void ListBase::onRowResized() {
    if (!_binding)
        invalidate(Invalid::Layout);
}

} // namespace cardora
