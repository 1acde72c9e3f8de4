#pragma once

namespace cardora {

/// A player's place among all players by chips.
struct PlayerRanking {
    int rankMoney = 0;
};

} // namespace cardora
