/*
 * Draws an arrow that ignores touch and stretches upwards and shrinks back in a loop. Each frame
 * moves the head and fits the body between it and the resting place. The frame callback is held
 * only while the arrow is on the stage.
 */
#include "features/tutorial/hints/TutoriaRasieTipsArrow.h"

#include "framework/Layout.h"
#include "framework/task/TaskExecutor.h"
#include "platform/display/Image.h"

namespace cardora {

namespace {

/// How far above its rest the head climbs, and how fast, in design pixels.
constexpr double CLIMB = 230;
constexpr int STEP = 3;
constexpr double BODY_AT_REST = 6;

} // namespace

TutoriaRasieTipsArrow::TutoriaRasieTipsArrow() {
    setTouchable(false);
    _body = add<Image>("tutoria_raise_btn_tips_body");
    _head = add<Image>("tutoria_raise_btn_tips_arrow");
    _body->setPosition((_head->width() - _body->width()) / 2, _head->height());
    _body->setHeight(layoutScale(BODY_AT_REST));
    addedToStage.add({this, [this] {
                          taskExecutor().addEnterframeCallback({this, &TutoriaRasieTipsArrow::onFrame});
                      }});
    removedFromStage.add(
        {this, [this] {
             taskExecutor().removeEnterframeCallback({this, &TutoriaRasieTipsArrow::onFrame});
         }});
}

void TutoriaRasieTipsArrow::onFrame() {
    // The direction turns after a limit is passed and holds in between: at scale 1 the head goes
    // from 0 to -231 in steps of 3, then back.
    if (_head->y() < -layoutScale(CLIMB))
        _speed = STEP;
    else if (_head->y() >= 0)
        _speed = -STEP;
    _head->setY(_head->y() + layoutScale(_speed));
    _body->setY(_head->y() + _head->height());
    _body->setHeight(std::max(0.0, -_head->y()));
}

} // namespace cardora
