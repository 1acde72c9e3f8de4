/*
 * Hides and shows a row of eleven dots in pairs, one pair for each tick of a timer that runs while
 * the row is on the stage.
 */
#include "ui/loading/MovingDots.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"

namespace cardora {

namespace {

constexpr int PAIRS = 5;
constexpr int DOTS = 2 * PAIRS + 1;
constexpr double PITCH = 8;
constexpr auto STEP = 200ms;

} // namespace

MovingDots::MovingDots() : _timer(STEP, {this, &MovingDots::step}) {
    for (int dot = 0; dot < DOTS; ++dot)
        add<Image>("room-label-loading-dot")->setX(layoutScale(dot * PITCH));
    addedToStage.add({&_timer, &forTheRun::Timer::start});
    removedFromStage.add({this, &MovingDots::rest});
}

void MovingDots::step() {
    childAt(_pair)->setVisible(!_isHiding);
    childAt(DOTS - 1 - _pair)->setVisible(!_isHiding);

    const int next = _isHiding ? _pair + 1 : _pair - 1;
    // At either end only the direction turns: pair 4 is hidden by one step and shown by the next.
    // The middle dot, index 5, is not touched.
    if (next < 0 || next == PAIRS)
        _isHiding = !_isHiding;
    else
        _pair = next;
}

void MovingDots::rest() {
    _timer.reset();
    _pair = 0;
    for (const auto& dot : children())
        dot->setVisible(true);
}

} // namespace cardora
