#pragma once

namespace cardora {

/// The ranking that the ranking window shows: the measure in its left column (chips, level, achievements)
/// and the scope in its top bar (the world, the friends).
struct RankingTabs {
    int leftToggle = 0;
    int topToggle = 0;
};

} // namespace cardora
