#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Image;

/// An arrow that bobs up and down over what the player is to press, for as long as it is on the stage.
class TutoriaTipsArrow : public Sprite {
public:
    TutoriaTipsArrow();

private:
    void onFrame();

    Ref<Image> _arrow;
    /// Design pixels a frame.
    int _speed = 0;
};

} // namespace cardora
