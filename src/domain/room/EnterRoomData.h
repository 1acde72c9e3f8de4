#pragma once

#include "domain/room/RequestLoginData.h"
#include "domain/room/RoomInfo.h"

namespace cardora {

/// Asks to enter the table given, or without one a table of the server's choice.
struct EnterRoomData {
    bool playNow = false;
    RequestLoginData::Origin enterFrom = RequestLoginData::MAIN_PAGE;
    std::optional<RoomInfo> roomInfo;

    /// The stake group that the server chooses from.
    std::optional<int> field;
};

} // namespace cardora
