#pragma once

#include <QString>

#include <optional>

namespace cardora {

/// Something that the player has done, to be told on the social network.
struct OpenGraphStory {
    /// "game", "slot", "master", "victory", "level" or "tournament".
    QString type;

    /// The level that was reached.
    std::optional<int> data;
};

} // namespace cardora
