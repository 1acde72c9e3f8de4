/*
 * Connects touches to the shrink, and undoes it on removal from the stage, when no touch end may
 * follow.
 */
#include "ui/buttons/VXSprite.h"

namespace cardora {

VXSprite::VXSprite() {
    touched.add({this, &VXSprite::showFeedback});
    removedFromStage.add({this, [this] { _shrink.release(); }});
}

void VXSprite::showFeedback(const Touch& touch) {
    if (touch.began())
        _shrink.press();
    else if (touch.ended())
        _shrink.release();
}

} // namespace cardora
