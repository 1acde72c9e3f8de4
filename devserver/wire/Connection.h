#pragma once

#include "devserver/base/Units.h"
#include "devserver/wire/Commands.h"
#include "devserver/wire/Packet.h"

#include <functional>
#include <memory>

namespace cardora::devserver {

/// The client's end of a connection. Both calls come from inside the stand-in and must not call back into it.
struct Peer {
    std::function<void(const QByteArray&)> onBytes{};
    std::function<void()> onClosed{};
};

/// One client's connection through the proxy. The servers keep it, and it ignores them once it is closed.
class Connection {
public:
    explicit Connection(Peer peer) : _peer(std::move(peer)) {}

    [[nodiscard]] bool isOpen() const { return _isOpen; }

    /// Unless `passes` stops it, in which case the connection breaks and the packet is lost with it.
    void send(const Packet& packet);
    void sendBytes(const QByteArray& bytes) const;
    /// Closes it from the server's side.
    void close();
    /// Notes that the client has closed it.
    void hangUp() { _isOpen = false; }

    Link link = Link::Proxy;
    /// Whose it is; 0 before the link's login.
    Uid uid = 0;
    /// The table of a room link.
    int tableId = 0;
    /// The port that the proxy's hop named, which tells one room server from another.
    int serverPort = 0;
    /// What has arrived and is not yet a whole packet.
    QByteArray inbox;
    /// Asked of each packet about to go out; empty lets all go.
    std::function<bool(const Connection&, const Packet&)> passes{};

private:
    Peer _peer;
    bool _isOpen = true;
};

using ConnectionRef = std::shared_ptr<Connection>;

} // namespace cardora::devserver
