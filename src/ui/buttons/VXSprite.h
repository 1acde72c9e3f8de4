#pragma once

#include "platform/display/Sprite.h"
#include "ui/buttons/PressShrink.h"

namespace cardora {

/// A container that shrinks a little while it is touched.
class VXSprite : public Sprite {
public:
    VXSprite();

private:
    void showFeedback(const Touch& touch);

    PressShrink _shrink{*this};
};

} // namespace cardora
