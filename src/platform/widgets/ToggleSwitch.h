#pragma once

#include "platform/widgets/ToggleButton.h"

namespace cardora {

/// An on/off switch: the track changes, and the thumb slides to its right end for on.
class ToggleSwitch : public ToggleButton {
public:
    ToggleSwitch(const Skin& offTrack, const Skin& onTrack, const Skin& thumb);

protected:
    void arrange(const Skin& skin, const Skin& icon) override;

private:
    Skin _thumb;

    /// Where the thumb stands or is sliding to.
    std::optional<QPointF> _thumbGoal;
};

} // namespace cardora
