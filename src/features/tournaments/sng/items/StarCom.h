#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

/// A row of one emblem repeated, neighbours overlapping a little.
class StarCom : public Sprite {
public:
    explicit StarCom(const QString& pictureName, int count = 1);
};

} // namespace cardora
