#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

/// The groove under the raise slider's thumb. It fills in blue, and turns gold for an all-in.
/// Its origin is the middle of its foot.
class RaiseTrack : public Sprite {
public:
    RaiseTrack();

    /// For a slider value from 0 to 100.
    void showValue(double value);
    void showAllIn(Duration fadeTime);

private:
    Ref<DisplayObject> _yellowFill;
    Ref<DisplayObject> _blueFill;
};

} // namespace cardora
