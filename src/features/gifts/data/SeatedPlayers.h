#pragma once

#include <vector>

namespace cardora {

/// The players seated at the table, in the order of its seats: those whom a gift for the whole table reaches
/// and is paid for.
struct SeatedPlayers {
    std::vector<int> uids;
    std::vector<int> seatIds;

    [[nodiscard]] static SeatedPlayers atTheTable();
    [[nodiscard]] bool includes(int uid) const;
};

} // namespace cardora
