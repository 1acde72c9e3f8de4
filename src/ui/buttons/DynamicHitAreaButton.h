#pragma once

#include "platform/widgets/Button.h"

namespace cardora {

/// A button that clicks when triggered, and whose touch area grows while a finger is down on it, so that a
/// finger that slips a little still triggers it.
class DynamicHitAreaButton : public Button {
public:
    explicit DynamicHitAreaButton(const Skin& up = {}, const Skin& down = {}, const Skin& disabled = {});

    /// How much wider and higher the pressed button's touch area is.
    void setHitAreaAdjust(double inches) { _hitAreaAdjust = inches; }

private:
    void adjustHitArea(const Touch& touch);
    void restoreHitArea();

    double _hitAreaAdjust = 0.5;
    bool _isGrown = false;
    std::optional<QRectF> _restingHitArea;
};

} // namespace cardora
