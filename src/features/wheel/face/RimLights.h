#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Image;

/// The 24 lamps round the lucky wheel, yellow and red by turns. They rest dark and flash after a win.
class RimLights : public Sprite {
public:
    /// `radius` in screen pixels, about the sprite's origin.
    explicit RimLights(double radius);

    void flash();

private:
    static constexpr int CYCLES = 6;

    void step(Duration elapsed);
    void light(bool red, bool yellow);

    struct Lamp {
        Ref<Image> dark;
        Ref<Image> lit;
    };
    std::vector<Lamp> _red;
    std::vector<Lamp> _yellow;
    int _cyclesDone = CYCLES;
    double _phaseMs = 0;
};

} // namespace cardora
