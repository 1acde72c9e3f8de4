/*
 * Stores the selected state before `changed` is raised, so that listeners already read the new
 * value.
 */
#include "platform/widgets/Toggle.h"

namespace cardora {

void Toggle::setSelected(bool selected) {
    if (selected == _selected)
        return;
    setSelectedSilently(selected);
    changed.emit(selected);
}

void Toggle::setSelectedSilently(bool selected) {
    _selected = selected;
    showSelection();
}

void Toggle::toggle() {
    // A required toggle always asks for true, so tapping a selected one changes nothing.
    setSelected(_required || !_selected);
}

} // namespace cardora
