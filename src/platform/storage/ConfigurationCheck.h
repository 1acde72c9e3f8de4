#pragma once

#include <QString>

#include <optional>

namespace cardora {

/// Why the game's configuration cannot start a game, in a sentence that names its file for the player;
/// nothing when it can. A game without one would show its first screen with neither a button nor a word on
/// it.
[[nodiscard]] std::optional<QString> configurationFault();

} // namespace cardora
