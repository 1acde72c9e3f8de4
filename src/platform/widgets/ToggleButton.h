#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"

namespace cardora {

/// A button that a tap selects or deselects: a tab, a switch, one choice of several.
/// Give it looks for `ButtonState::Selected`, and listen to `changed`.
class ToggleButton : public Button, public Toggle {
public:
    explicit ToggleButton(const Skin& up = {}, const Skin& selected = {});

protected:
    [[nodiscard]] bool looksSelected() const override { return isSelected(); }
    void showSelection() override { invalidate(Invalid::Selected); }
};

} // namespace cardora
