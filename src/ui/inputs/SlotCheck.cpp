/*
 * Sets up a check box without a separate tick: the selected skin itself shows the choice, and one
 * pressed skin serves both states.
 */
#include "ui/inputs/SlotCheck.h"

namespace cardora {

SlotCheck::SlotCheck(const QString& text, const TextFormat& defaultTextFormat,
                     const TextFormat& selectedTextFormat)
    : CheckBox(text, defaultTextFormat, selectedTextFormat,
               {.labelOffset = 44, .touchArea = {0, -12, 200, 60}}) {
    const Skin down = "slot-check-down";
    setSkins("slot-check-up", down);
    setSkin(ButtonState::Selected, "slot-check-selected");
    setSkin(ButtonState::SelectedDown, down);
}

} // namespace cardora
