#pragma once

#include "platform/widgets/ToggleButton.h"

namespace cardora {

/// A check box. The skin is the box and keeps its size; the icon is the tick.
/// The icon offset counts from the box's corner, the label offset from the middle of its left edge.
class Check : public ToggleButton {
public:
    using ToggleButton::ToggleButton;

protected:
    void arrange(const Skin& skin, const Skin& icon) override;
};

} // namespace cardora
