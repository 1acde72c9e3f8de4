#pragma once

#include "platform/core/Duration.h"

#include <map>
#include <string>

namespace cardora {

/// What a scene hands to its report: the time that stands for it, its counters, or why it went wrong.
struct Outcome {
    Duration time{};
    std::map<std::string, double> counters;
    std::string error;

    /// Keeps the first reason given.
    void fail(const std::string& why) {
        if (error.empty())
            error = why;
    }
};

} // namespace cardora
