#pragma once

#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"

namespace cardora {

/// A row of dots that shrinks to its middle and grows again, for as long as it is on the stage.
class MovingDots : public Sprite {
public:
    MovingDots();

private:
    void step();
    void rest();

    forTheRun::Timer _timer;
    /// The pair of dots that changes next, counted from the outside.
    int _pair = 0;
    bool _isHiding = true;
};

} // namespace cardora
