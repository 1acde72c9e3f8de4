#pragma once

#include "platform/display/Sprite.h"
#include "platform/widgets/Skin.h"

namespace cardora {

/// A layer of a widget that shows one skin at a time, or none.
class SkinSlot : public Sprite {
public:
    [[nodiscard]] const Skin& skin() const { return _skin; }
    void show(const Skin& skin);

private:
    Skin _skin;
};

} // namespace cardora
