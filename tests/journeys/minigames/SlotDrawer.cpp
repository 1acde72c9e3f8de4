#include "tests/journeys/minigames/SlotDrawer.h"

#include "features/minigames/slot/Handle.h"
#include "features/minigames/slot/SlotMachine.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "tests/support/StageTest.h"

namespace cardora {

namespace {

/// Below the knob's top, on its face.
constexpr double KNOB_FACE = 20;
constexpr auto SLIDE = 600ms;

} // namespace

Ref<SlotMachine> SlotDrawer::machine() const {
    // The drawer lies beyond the screen's edge; its tab does not.
    const auto tabs = _test.findAll(picture("slot-side-btn-bg"));
    return tabs.empty() ? nullptr : refTo(dynamic_cast<SlotMachine*>(tabs.back()->parent()->parent()));
}

SlotMachine& SlotDrawer::waitUntilIn() const {
    _test.waitUntil([this] { return machine() != nullptr && machine()->x() == stageWidth(); }, "the drawer");
    return *machine();
}

void SlotDrawer::open() const {
    _test.tap(exactly(refTo(&machine()->sideButton())));
    _test.advance(SLIDE);
}

void SlotDrawer::tapTheLever() const {
    _test.tapAt(machine()->handle().localToGlobal() + QPointF(0, layoutScale(KNOB_FACE)));
}

} // namespace cardora
