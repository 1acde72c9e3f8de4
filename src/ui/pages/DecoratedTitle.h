#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

struct TextFormat;

/// A heading between two ornaments.
class DecoratedTitle : public Sprite {
public:
    /// `gap` is in design pixels.
    DecoratedTitle(const QString& text, const TextFormat& format, const QString& ornament, double gap);
};

} // namespace cardora
