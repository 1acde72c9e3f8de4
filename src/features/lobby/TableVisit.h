#pragma once

namespace cardora {

/// Follows the return from a cash table: shows the summary of a visit without a loss, and after a big win
/// asks the player to rate the game, at most three times and three days apart.
void reviewTableVisit();

} // namespace cardora
