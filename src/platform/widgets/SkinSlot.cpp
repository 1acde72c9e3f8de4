/*
 * Swaps the child only for a different object, and re-adds one that has left.
 */
#include "platform/widgets/SkinSlot.h"

namespace cardora {

void SkinSlot::show(const Skin& skin) {
    if (skin.object() != _skin.object())
        removeChildren();
    _skin = skin;
    if (_skin && _skin->parent() != this)
        addChild(_skin.object());
}

} // namespace cardora
