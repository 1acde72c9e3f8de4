#pragma once

#include "platform/core/Timer.h"
#include "protocol/ProxiedLink.h"

namespace cardora {

/// The link to the broadcast server, which pushes whatever is not about the table in hand. While a user is
/// logged in, its heartbeat opens it again whenever it is down.
class LabaSocketDataProvider : public ProxiedLink {
public:
    /// Acts on the pushed messages. The packet stands at the first field after the type.
    class Listener {
    public:
        virtual void onSingleMessage(int type, PacketReader& packet) = 0;
        virtual void onSystemMessage(int type, PacketReader& packet) = 0;

    protected:
        ~Listener() = default;
    };

    explicit LabaSocketDataProvider(Listener& listener);

    void startConnect();

    /// As `closeSocket`, and what the link learnt under this login is forgotten, so that the next login's
    /// link reopens itself even after this account was logged in elsewhere.
    void shutDown();

    /// Invites a friend to the table at which the player is.
    void getInvitePlayGame(int friendUid);

private:
    void logIn() override;
    void onAttemptFailed() override { reconnect(); }
    void socketInputHandler(PacketReader& packet) override;

    void reconnect();
    void beat();
    void onMiss();

    Listener& _listener;
    forTheRun::Timer _heartbeat;
    Timeout _replyWait;
    int _misses = 0;

    /// The account has logged in elsewhere, so the link does not open itself again.
    bool _isDisplaced = false;

    /// The link is opened again after it was lost, and what it carried meanwhile is lost with it.
    bool _isReopening = false;
};

} // namespace cardora
