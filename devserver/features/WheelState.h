#pragma once

#include "devserver/base/Units.h"

#include <optional>

namespace cardora::devserver {

/// An account's lucky wheel: the free spins left today, and the prize that a test has chosen for the next
/// spin, which is otherwise drawn by chance.
struct WheelState {
    int times = 1;
    std::optional<int> nextPrize{};
};

} // namespace cardora::devserver
