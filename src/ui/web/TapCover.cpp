/*
 * Emits `tapped` for touches that the helper judges to be clicks; the black quad has alpha 0 and
 * takes the stage's size at each `cover`.
 */
#include "ui/web/TapCover.h"

#include "framework/Layout.h"
#include "platform/display/Stage.h"

namespace cardora {

TapCover::TapCover() : Quad(0, 0, BLACK) {
    setAlpha(0);
    touched.add({this, &TapCover::onTouch});
}

void TapCover::cover() {
    setSize(stageWidth(), stageHeight());
    stage().overlay().addChild(refTo(this));
}

void TapCover::uncover() {
    removeFromParent();
}

void TapCover::onTouch(const Touch& touch) {
    if (_taps.check(touch, *this) == TouchHelper::CLICK)
        tapped.emit();
}

} // namespace cardora
