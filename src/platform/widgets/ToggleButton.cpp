/*
 * Turns each trigger of the button into a `toggle`, whose result invalidates the selected look.
 */
#include "platform/widgets/ToggleButton.h"

namespace cardora {

ToggleButton::ToggleButton(const Skin& up, const Skin& selected) : Button(up) {
    setSkin(ButtonState::Selected, selected);
    triggered.add({this, [this] { toggle(); }});
}

} // namespace cardora
