/*
 * Fades a pop-up in with a tween that also recentres it at each update.
 */
#include "ui/popups/PopUpFade.h"

#include "framework/Layout.h"
#include "framework/RuntimeInfo.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/PopUp.h"

namespace cardora {

void PopUpFade::open(PopUp& popUp, QSizeF size) const {
    popUp.setAlpha(from);
    centreOnStage(popUp, size);
    // The size is captured by value, since the tween outlives this call; a size that changes later
    // is not picked up.
    tween(&popUp, duration).alpha(1).ease(ease).onUpdate({&popUp, [&popUp, size] {
                                                              centreOnStage(popUp, size);
                                                          }});
}

void centreOnStage(PopUp& popUp, QSizeF size) {
    popUp.setPosition(layoutCenter(0, runtimeInfo().stageWidth(), size.width()),
                      layoutCenter(0, runtimeInfo().stageHeight(), size.height()));
}

} // namespace cardora
