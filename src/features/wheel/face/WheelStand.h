#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Button;
class RimLights;
class Wheel;

/// What both prize wheels stand on: the gold frame, its ring of lights, the face, the pointer and the turn
/// button at the centre, all about the sprite's origin.
class WheelStand : public Sprite {
public:
    explicit WheelStand(QLatin1StringView wheelType);

    [[nodiscard]] const Ref<Wheel>& face() const { return _face; }
    [[nodiscard]] RimLights& lights() const { return *_lights; }
    [[nodiscard]] const Ref<Button>& turnButton() const { return _turnButton; }

private:
    Ref<Wheel> _face;
    Ref<RimLights> _lights;
    Ref<Button> _turnButton;
};

} // namespace cardora
