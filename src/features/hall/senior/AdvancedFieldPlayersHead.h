#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class VXAnimation;
struct SeatedPlayer;

/// A seated player on a table's tile: the avatar, the name, and for a friend a mark.
class AdvancedFieldPlayersHead : public Sprite {
public:
    /// In design pixels.
    static constexpr QSizeF SIZE{80, 110};

    explicit AdvancedFieldPlayersHead(const SeatedPlayer& player);

private:
    Ref<VXAnimation> _friendMark;
};

} // namespace cardora
