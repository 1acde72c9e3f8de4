#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

struct TextFormat;

/// An amount on a dark pill, which keeps it legible while it drifts over photos and felt.
class AmountPlate : public Sprite {
public:
    AmountPlate(const QString& text, const TextFormat& format);
};

} // namespace cardora
