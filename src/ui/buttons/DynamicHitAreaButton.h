#pragma once

#include "platform/widgets/Button.h"

namespace cardora {

/// A button that clicks when triggered, and whose touch area grows while a finger is down on it, so that a
/// finger that slips a little still triggers it.
class DynamicHitAreaButton : public Button {
public:
    explicit DynamicHitAreaButton(const Skin& up = {}, const Skin& down = {}, const Skin& disabled = {});

private:
    void adjustHitArea(const Touch& touch);
    void restoreHitArea();

    bool _isGrown = false;
    std::optional<QRectF> _restingHitArea;
};

} // namespace cardora
