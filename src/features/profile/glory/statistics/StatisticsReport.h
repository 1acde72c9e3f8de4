#pragma once

#include "platform/core/Value.h"

namespace cardora {

/// The statistics reply as it came: scopes "a" to "g" of 24 counters each, or 0 for a failure.
struct StatisticsReport {
    Value reply;
};

} // namespace cardora
