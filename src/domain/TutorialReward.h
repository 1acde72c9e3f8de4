#pragma once

namespace cardora {

/// Whether the player can still earn the tutorial's reward: the login said that it was never taken, and none
/// has been received since.
[[nodiscard]] bool isTutorialRewardDue();

} // namespace cardora
