#pragma once

#include "domain/room/ExtraLoginInfoData.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/UserSitDownData.h"
#include "domain/room/UserStandUpData.h"
#include "protocol/SharedRecord.h"

namespace cardora {

class PacketReader;

/// Decodes what the room server says about the table itself: its snapshot, its seats and its owner.
class TableMessages {
public:
    /// Ignores the commands that are not its own.
    void handle(PacketReader& packet);

    void loginRoomSucc(PacketReader& packet);

private:
    void extraLoginInfo(PacketReader& packet);
    void broadcastSitdown(PacketReader& packet);
    void broadcastStand(PacketReader& packet);

    SharedRecord<LoginSuccData> _snapshot;
    SharedRecord<ExtraLoginInfoData> _extraInfo;
    SharedRecord<UserSitDownData> _sitDown;
    SharedRecord<UserStandUpData> _standUp;
};

} // namespace cardora
