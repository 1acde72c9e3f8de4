#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Label;
class ThreeSliceImage;

/// The name of the player's best hand, on a plate that is centred on the tip's x and grows with its text.
class CardTypeTip : public Sprite {
public:
    CardTypeTip();

    void setCardType(const QString& text);

private:
    Ref<ThreeSliceImage> _background;
    Ref<Label> _label;
};

} // namespace cardora
