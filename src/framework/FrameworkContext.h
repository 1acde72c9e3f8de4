#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Timeout.h"

namespace cardora {

/// The one event bus, through which every part of the game talks to every other.
class FrameworkContext : public EventDispatcher {
public:
    /// From now on, `DAY_PASSED` is sent at every local midnight.
    void armDayPassTimer();

private:
    void onDayPassed();

    Timeout _dayPassTimeout;
};

[[nodiscard]] FrameworkContext& context();

} // namespace cardora
