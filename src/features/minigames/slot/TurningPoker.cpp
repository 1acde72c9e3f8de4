#include "features/minigames/slot/TurningPoker.h"

#include "framework/Layout.h"
#include "framework/task/TaskExecutor.h"

namespace cardora {

namespace {

constexpr QSizeF SIZE{61, 81};
constexpr double WINDOW = 0.25;
constexpr double REST_TOP = 1 - WINDOW;
constexpr double STEP = 0.04;

} // namespace

TurningPoker::TurningPoker(const QString& pictureName) : Image(pictureName) {
    setSize(layoutScale(SIZE));
    setTouchable(false);
    stopTurn();
}

void TurningPoker::startTurn() {
    TaskExecutor::instance().addEnterframeCallback({this, &TurningPoker::turnOneStep});
}

void TurningPoker::stopTurn() {
    TaskExecutor::instance().removeEnterframeCallback({this, &TurningPoker::turnOneStep});
    _top = REST_TOP;
    showWindow();
}

// The window climbs the picture and starts again at its foot once its top has passed the picture's top.
void TurningPoker::turnOneStep() {
    _top -= STEP;
    if (_top <= 0)
        _top = REST_TOP;
    showWindow();
}

void TurningPoker::showWindow() {
    setTextureCoordinates({0, _top, 1, WINDOW});
}

} // namespace cardora
