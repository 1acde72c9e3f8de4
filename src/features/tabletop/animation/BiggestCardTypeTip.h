#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Image;
class Label;

/// The ribbon that names the winning hand while a pot is paid. It is centred on its position, and opens from
/// its middle line whenever it enters the stage.
class BiggestCardTypeTip : public Sprite {
public:
    BiggestCardTypeTip();

    void setCardType(const QString& text);

private:
    void unfold();

    Ref<Image> _background;
    Ref<Label> _label;
};

} // namespace cardora
