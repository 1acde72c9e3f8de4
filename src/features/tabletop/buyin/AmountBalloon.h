#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Label;

/// The chosen amount, in a balloon whose pointer ends at the sprite's origin.
class AmountBalloon : public Sprite {
public:
    AmountBalloon();

    void setText(const QString& text);

private:
    Ref<DisplayObject> _plate;
    Ref<Label> _label;
};

} // namespace cardora
