/*
 * Moves an arrow image one scaled design pixel a frame between y 0 and DEPTH below it, with the
 * frame callback registered only between entering and leaving the stage.
 */
#include "features/tutorial/hints/TutoriaTipsArrow.h"

#include "framework/Layout.h"
#include "framework/task/TaskExecutor.h"
#include "platform/display/Image.h"

namespace cardora {

namespace {

/// How far below its rest the arrow sinks, in design pixels.
constexpr double DEPTH = 20;

} // namespace

TutoriaTipsArrow::TutoriaTipsArrow() {
    setTouchable(false);
    _arrow = add<Image>("tutoria_operation_tip_arrow");
    addedToStage.add({this, [this] {
                          taskExecutor().addEnterframeCallback({this, &TutoriaTipsArrow::onFrame});
                      }});
    removedFromStage.add({this, [this] {
                              taskExecutor().removeEnterframeCallback({this, &TutoriaTipsArrow::onFrame});
                          }});
}

void TutoriaTipsArrow::onFrame() {
    // A y of 0 or less turns the arrow downwards, which also sets it off from its initial speed of
    // 0.
    if (_arrow->y() > layoutScale(DEPTH))
        _speed = -1;
    else if (_arrow->y() <= 0)
        _speed = 1;
    _arrow->setY(_arrow->y() + layoutScale(_speed));
}

} // namespace cardora
