#pragma once

#include "domain/room/RoomInfo.h"

namespace cardora {

/// Where and when a tournament that the player has signed up for begins.
struct MatchEntry {
    [[nodiscard]] static MatchEntry parse(const Value& entry);

    /// The server picks the table, so it has no id.
    [[nodiscard]] RoomInfo table() const { return {.ip = ip, .port = port}; }

    QString ip;
    int port = 0;

    /// As it is shown to the player.
    QString time;
    /// The start has passed by the clock, as when an entrant who has not come is asked again; a start written
    /// as text is taken as still to come.
    bool hasBegun = false;
};

} // namespace cardora
