#include "ui/popups/PopUpGrowth.h"

#include "framework/Layout.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/PopUp.h"
#include "platform/widgets/PopUpManager.h"

namespace cardora {

namespace {

void centreOnStage(PopUp& popUp) {
    popUp.setPosition(stageWidth() / 2, stageHeight() / 2);
}

} // namespace

void PopUpGrowth::open(PopUp& popUp) const {
    popUp.setAlpha(openingAlpha);
    centreOnStage(popUp);
    // A closing on its way would take the pop-up away again when it ended.
    killTweensOf(&popUp);
    tween(&popUp, opening)
        .delay(openingDelay)
        .scale(1)
        .alpha(1)
        .ease(Ease::CubicInOut)
        .onUpdate({&popUp, [&popUp] { centreOnStage(popUp); }});
}

void PopUpGrowth::close(PopUp& popUp) const {
    // An opening still in its delay would undo the closing when it began.
    killTweensOf(&popUp);
    tween(&popUp, closing)
        .scale(closedScale)
        .alpha(0)
        .ease(Ease::CubicOut)
        .onUpdate({&popUp, [&popUp] { centreOnStage(popUp); }})
        .then({&popUp, [&popUp] {
                   if (popUpManager().isPopUp(popUp))
                       popUpManager().removePopUp(refTo(&popUp));
               }});
}

} // namespace cardora
