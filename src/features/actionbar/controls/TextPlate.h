#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Label;

/// A pale plate with centred blue text. It takes no touches.
class TextPlate : public Sprite {
public:
    /// The width is in screen pixels, the text's size in design pixels.
    TextPlate(double width, double textSize);

    void setText(const QString& text);

private:
    Ref<Label> _label;
};

} // namespace cardora
