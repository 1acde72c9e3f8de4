#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

/// The banner of the player's own win, which drops onto the table whenever it enters the stage.
class LargeWinAnimation : public Sprite {
public:
    LargeWinAnimation();

private:
    void drop();
};

} // namespace cardora
