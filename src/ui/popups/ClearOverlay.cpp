/*
 * A fully transparent quad, 1 by 1 when made, serves as overlay.
 */
#include "ui/popups/ClearOverlay.h"

#include "platform/display/Quad.h"

namespace cardora {

Ref<DisplayObject> clearOverlay() {
    const auto overlay = make<Quad>(1, 1);
    overlay->setAlpha(0);
    return overlay;
}

} // namespace cardora
