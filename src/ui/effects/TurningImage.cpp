/*
 * Adds a fixed angle to the picture's rotation on each enter-frame callback, which is registered
 * when the picture joins the stage and removed when it leaves. The speed counts frames, not
 * elapsed time.
 */
#include "ui/effects/TurningImage.h"

#include "framework/task/TaskExecutor.h"
#include "platform/core/FrameLoop.h"

#include <numbers>

namespace cardora {

TurningImage::TurningImage(const QString& pictureName, double turnSpeed)
    : Image(pictureName), _turnSpeed(turnSpeed) {
    centerPivot();
    addedToStage.add({this, [this] { taskExecutor().addEnterframeCallback({this, &TurningImage::turn}); }});
    removedFromStage.add({this, [this] {
                              taskExecutor().removeEnterframeCallback({this, &TurningImage::turn});
                          }});
}

double TurningImage::turnsPerSecond(double turns) {
    // One turn a second at 60 frames a second gives 2 pi / 60, about 0.105 radians a frame.
    return turns * 2 * std::numbers::pi / FrameLoop::instance().frameRate();
}

void TurningImage::turn() {
    // A hidden picture that turned would keep the screen painting.
    if (isVisible())
        setRotation(rotation() + _turnSpeed);
}

} // namespace cardora
