#pragma once

#include "platform/core/Ref.h"

namespace cardora {

class SlotMachine;
class StageTest;

/// The slot machine's drawer beside the table on the stage, as a player finds and works it.
class SlotDrawer {
public:
    explicit SlotDrawer(StageTest& test) : _test(test) {}

    /// Found by its tab, which shows at the screen's edge; none before the table has made it.
    [[nodiscard]] Ref<SlotMachine> machine() const;
    /// Waits until the drawer has come in to the screen's edge, closed.
    SlotMachine& waitUntilIn() const;
    /// A tap on the tab.
    void open() const;
    /// A tap on the lever's knob, which pulls once when the lever has gone down.
    void tapTheLever() const;

private:
    StageTest& _test;
};

} // namespace cardora
