#pragma once

#include "devserver/wire/Connection.h"

#include <vector>

namespace cardora::devserver {

class Journal;
class Override;
class Overrides;
class World;

/// Takes the clients' connections, cuts their bytes into packets and hands those to the server that the hop
/// names. It routes to the stand-in's own servers only, and closes a connection that breaks the protocol.
class Proxy {
public:
    Proxy(World& world, Overrides& overrides, Journal& journal)
        : _world(world), _overrides(overrides), _journal(journal) {}

    ConnectionRef accept(Peer peer);
    void receive(const ConnectionRef& connection, const QByteArray& bytes);
    /// Closes every connection from the servers' side.
    void closeAll();
    /// The open connections to one server.
    [[nodiscard]] std::vector<ConnectionRef> connections(Link link) const;

private:
    void take(const ConnectionRef& connection, const Packet& packet);
    void answer(const ConnectionRef& connection, const Packet& packet, const Override& override);
    void serve(const ConnectionRef& connection, const Packet& packet);
    void closeOnError(const ConnectionRef& connection, const std::function<void()>& work);

    World& _world;
    Overrides& _overrides;
    Journal& _journal;
    std::vector<ConnectionRef> _connections;
};

} // namespace cardora::devserver
