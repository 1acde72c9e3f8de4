#pragma once

namespace cardora {

/// Starts the game on the stage, which must have its size. To be called once; the frames do the rest.
void launchGame();

} // namespace cardora
