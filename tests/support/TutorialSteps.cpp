/*
 * Moves through the tutorial with taps and a drag, and reads its progress from the tutorial's own
 * static step number. The loop in forwardTo gives each step the input it asks for until that
 * number reaches the target, and finish relies on it to arrive at the last step. The tutorial has
 * to be open first, which start sees to.
 */
#include "tests/support/TutorialSteps.h"

#include "domain/ScreenNames.h"
#include "features/actionbar/BarControls.h"
#include "features/actionbar/OperationManager.h"
#include "features/actionbar/controls/OperationButton.h"
#include "features/actionbar/raise/RaiseSlider.h"
#include "features/tutorial/TutoriaOfNovice.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "tests/support/Journey.h"

namespace cardora {

namespace {

const Query NEXT = named("tutoria-next");
const Query PREVIOUS = named("tutoria-previous");
/// The steps that ask for a move at the table, and what the tutorial's dealing takes before each.
constexpr int CALL_BLINDS = 6;
constexpr int CHECK = 8;
constexpr int CALL = 10;
constexpr int RAISE_ALL_IN = 12;
constexpr auto DEALING = 2100ms;

// Being on the stage is not enough: the object must also be a Button that is enabled and visible,
// so a query that finds something else counts as not usable.
[[nodiscard]] bool isUsable(const Journey& journey, const Query& query) {
    if (!journey.sees(query))
        return false;
    const auto button = refCast<Button>(journey.find(query));
    return button && button->isEnabled() && button->isVisible();
}

} // namespace

void TutorialSteps::start() const {
    _journey.tap(textOf("COMMON.TUTORIA_POPUP_START_BTN"));
    _journey.waitFor(ofType<TutoriaOfNovice>());
    _journey.waitForScreen(ScreenNames::GAME_ROOM);
}

void TutorialSteps::next() const {
    _journey.waitUntil([&] { return isUsable(_journey, NEXT); }, "the next button");
    _journey.tap(NEXT);
    _journey.advance(600ms);
}

void TutorialSteps::back() const {
    _journey.waitUntil([&] { return isUsable(_journey, PREVIOUS); }, "the previous button");
    _journey.tap(PREVIOUS);
    _journey.advance(600ms);
}

int TutorialSteps::step() {
    return TutoriaOfNovice::currentStepNum;
}

// Does nothing when the tutorial is already at or past the target; it never goes back. From step 7
// to 9, with each input moving on one step, it taps next once, then lets the dealing run and taps
// check.
void TutorialSteps::forwardTo(int target) const {
    const BarControls& bar = OperationManager::controls();
    while (step() < target) {
        switch (step()) {
        case CALL_BLINDS:
            _journey.advance(100ms);
            _journey.tap(exactly(bar.callButton));
            break;
        case CHECK:
            _journey.advance(DEALING);
            _journey.tap(exactly(bar.checkButton));
            break;
        case CALL:
            _journey.advance(DEALING);
            _journey.tap(exactly(bar.callButton));
            break;
        case RAISE_ALL_IN: raiseAllIn(); break;
        default: next();
        }
        // The step number is read again after this pause, and a step that has not moved on by then
        // gets its input once more.
        _journey.advance(100ms);
    }
}

void TutorialSteps::raiseAllIn() const {
    const BarControls& bar = OperationManager::controls();
    _journey.advance(DEALING);
    _journey.tap(exactly(bar.raiseButton));
    _journey.advance(300ms);
    // Looked up only after the raise button has been tapped and the pause has passed, so that the
    // thumb's position is taken from the opened slider.
    const Slider& slider = bar.raiseSlider->slider();
    // The drop point is centred across the slider and 40 above its top edge, so the drag runs past
    // the upper end: a slider 60 wide with its corner at (100, 200) gives (130, 160).
    _journey.drag(slider.localToGlobal(slider.thumbCenter()),
                  slider.stageBounds().topLeft() + QPointF(slider.width() / 2, -40));
    _journey.advance(300ms);
    _journey.tap(exactly(bar.confirmButton));
}

void TutorialSteps::finish() const {
    // The loop stops on reaching the last step without acting on it, which leaves that step's own
    // button to tap.
    forwardTo(TutoriaOfNovice::STEP_COUNT);
    _journey.tap(named("tutoria-complete"));
}

} // namespace cardora
