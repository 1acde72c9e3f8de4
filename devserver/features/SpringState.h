#pragma once

#include <optional>

namespace cardora::devserver {

/// An account's red packs of the new-year wheel, and the prize that a test has chosen for the next spin.
struct SpringState {
    int packs = 0;
    std::optional<int> nextPrize{};
};

} // namespace cardora::devserver
