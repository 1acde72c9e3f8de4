#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

/// The table, made of its left half and that half's mirror image.
class PokerTable : public Sprite {
public:
    PokerTable();
};

} // namespace cardora
