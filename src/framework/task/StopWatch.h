#pragma once

#include "platform/core/Clock.h"

namespace cardora {

/// Measures the time since it was made.
class StopWatch {
public:
    [[nodiscard]] Duration timeFromStart() const { return Clock::now() - _startTimePoint; }

private:
    Duration _startTimePoint = Clock::now();
};

} // namespace cardora
