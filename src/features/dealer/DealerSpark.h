#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

/// The light behind the chosen dealer: two sets of rays that turn against each other about its position.
class DealerSpark : public Sprite {
public:
    DealerSpark();
};

} // namespace cardora
