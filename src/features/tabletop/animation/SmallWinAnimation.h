#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Image;

/// The sparkling frame round a winning seat. A label rises from it whenever it enters the stage.
class SmallWinAnimation : public Sprite {
public:
    SmallWinAnimation();

private:
    void raiseLabel();
    void resetLabel();

    Ref<Image> _label;
};

} // namespace cardora
