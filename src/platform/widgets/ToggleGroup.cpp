/*
 * Keeps several toggles in step with one index. A change comes either from code through
 * `setSelectedIndex` or from a toggle's own signal through `onToggleChanged`. Both settle every
 * toggle silently before they emit, and the group's signal goes out last.
 */
#include "platform/widgets/ToggleGroup.h"

#include "platform/widgets/Toggle.h"

namespace cardora {

namespace {

// The group hears of a change before the toggle's other listeners, so that they find it settled.
constexpr int FIRST = 100;

} // namespace

ToggleGroup::ToggleGroup(Selection selection) : _selection(selection) {}

void ToggleGroup::add(const Ref<Toggle>& toggle) {
    const int index = count();
    _toggles.push_back(toggle);
    toggle->_required = _selection == Selection::Required;
    // The captured index stays valid because toggles are only ever appended.
    toggle->changed.add({this, [this, index](bool selected) { onToggleChanged(index, selected); }}, FIRST);
    // A toggle that arrives selected takes over from an earlier one, without any signal.
    if (toggle->isSelected() || (toggle->_required && _selectedIndex == NONE))
        setSelectedIndexSilently(index);
}

Ref<Toggle> ToggleGroup::selectedItem() const {
    return _selectedIndex == NONE ? nullptr : _toggles[_selectedIndex];
}

void ToggleGroup::setSelectedIndex(int index) {
    const auto before = selectedItem();
    setSelectedIndexSilently(index);
    const auto after = selectedItem();
    if (after == before)
        return;
    if (before)
        before->changed.emit(false);
    if (after)
        after->changed.emit(true);
    changed.emit(_selectedIndex);
}

void ToggleGroup::setSelectedIndexSilently(int index) {
    _selectedIndex = index >= 0 && index < count() ? index : NONE;
    for (int each = 0; each < count(); ++each)
        _toggles[each]->setSelectedSilently(each == _selectedIndex);
}

void ToggleGroup::setSelection(Selection selection) {
    _selection = selection;
    for (const auto& toggle : _toggles)
        toggle->_required = selection == Selection::Required;
}

void ToggleGroup::onToggleChanged(int index, bool selected) {
    // Stops the echo of the group's own emits. When a tap moves the choice from 0 to 2, toggle 0
    // emits false and comes back here, but the index is already 2, so nothing is left to do.
    if (selected == (index == _selectedIndex))
        return;
    const auto before = selected ? selectedItem() : nullptr;
    setSelectedIndexSilently(selected ? index : NONE);
    if (before)
        before->changed.emit(false);
    changed.emit(_selectedIndex);
}

} // namespace cardora
