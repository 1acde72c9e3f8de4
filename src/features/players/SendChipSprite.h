#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

/// A gift of chips on its way: a stack on a plate with the amount. Its position is the plate's top centre.
class SendChipSprite : public Sprite {
public:
    explicit SendChipSprite(qint64 sendChips);
};

} // namespace cardora
