#pragma once

#include "domain/room/RoomInfo.h"

namespace cardora {

/// A friend asks the player to their table.
struct FriendInvitation {
    QString name;
    RoomInfo table;
};

/// The player asks a friend who is not online to this table.
struct OfflineInvitation {
    int fuid = 0;
    int tid = 0;
};

} // namespace cardora
