#pragma once

#include <optional>
#include <string_view>

namespace cardora::devserver {

class Keeper;

/// An account's red packs of the new-year wheel, and the prize that a test has chosen for the next spin.
struct SpringState {
    static constexpr std::string_view KEPT_AS = "spring";

    int packs = 0;
    /// The game's reports of hands played that brought packs.
    int reports = 0;
    std::optional<int> nextPrize{};
};

void keep(Keeper& keeper, SpringState& spring);

} // namespace cardora::devserver
