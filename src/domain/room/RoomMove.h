#pragma once

#include "domain/room/RoomInfo.h"

namespace cardora {

/// Where the player goes from this table, at once or after the running hand.
struct RoomMove {
    enum Type {
        ROOM_TO_ROOM_PLAY_NOW,
        ROOM_TO_ROOM_NEXT_HAND_PLAY_NOW,
        ROOM_TO_ROOM_PLAY_NOW_BIG_FIELD,
        ROOM_TO_ROOM_NEXT_HAND_PLAY_NOW_BIG_FIELD,
        ROOM_TO_ROOM_OF_TRACK_FRINED_NOW,
        ROOM_TO_ROOM_OF_TRACK_FRINED_NEXT_HAND,
    };

    Type type = ROOM_TO_ROOM_PLAY_NOW;

    /// The stake group of a move to a bigger table.
    std::optional<int> field;

    /// The table of the friend who is followed.
    std::optional<RoomInfo> roomInfo;
};

} // namespace cardora
