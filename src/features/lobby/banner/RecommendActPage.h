#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

/// Holds the rolling banner, centred on its own origin, and feeds it from the model.
class RecommendActPage : public Sprite {
public:
    static constexpr QSizeF SIZE{360, 160};

    RecommendActPage();
};

} // namespace cardora
