#pragma once

#include <map>
#include <optional>
#include <string>

namespace cardora::devserver {

/// The script of one hand. Cards are written as "As Td"; whatever is left out is dealt by chance.
struct Deal {
    /// The hole cards of the person at the table, wherever they sit.
    std::string player{};
    /// Hole cards by seat.
    std::map<int, std::string> seats{};
    std::string board{};
    /// The button goes to this seat, or to the next one that plays.
    std::optional<int> button{};
};

} // namespace cardora::devserver
