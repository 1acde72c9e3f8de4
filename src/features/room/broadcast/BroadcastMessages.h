#pragma once

#include "features/room/broadcast/AccountUpdates.h"
#include "features/room/broadcast/Announcements.h"
#include "protocol/LabaSocketDataProvider.h"

namespace cardora {

/// Reads each message that the broadcast server pushes, and hands it to whatever acts on it.
class BroadcastMessages final : public LabaSocketDataProvider::Listener {
public:
    void onSingleMessage(int type, PacketReader& packet) override;
    void onSystemMessage(int type, PacketReader& packet) override;

private:
    void updateAccount(int type, PacketReader& packet, UserData& user);
    void announce(int type, PacketReader& packet);

    AccountUpdates _account;
    Announcements _announcements;
};

} // namespace cardora
