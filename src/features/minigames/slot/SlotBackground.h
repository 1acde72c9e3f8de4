#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

/// The painted body of the slot machine, 384 design pixels wide, with the bed of the reel.
class SlotBackground : public Sprite {
public:
    static constexpr double WIDTH = 384;

    SlotBackground();
};

} // namespace cardora
