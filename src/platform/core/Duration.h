#pragma once

#include <chrono>

namespace cardora {

/// A span of game time. `500ms`, `2s` and `0.3s` all convert to it; `count()` is in milliseconds.
using Duration = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

using namespace std::chrono_literals;

} // namespace cardora
