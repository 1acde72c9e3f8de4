/*
 * Turns the bytes of each client connection into packets and has them answered. receive() collects
 * bytes in the connection's inbox and cuts packets from it; take() looks up the override and its
 * delay, answer() acts on the outcome, and serve() hands a usual packet to its server. The
 * connection's link and uid hold its progress: first a hop, which sets the link, then a login,
 * which sets the uid, then other packets. A ProtocolError thrown on the way ends in
 * closeOnError(), which closes the connection.
 */
#include "devserver/links/Proxy.h"

#include "devserver/control/Journal.h"
#include "devserver/control/Overrides.h"
#include "devserver/links/Servers.h"
#include "devserver/wire/PacketReader.h"
#include "devserver/world/World.h"

namespace cardora::devserver {

namespace {

constexpr QByteArrayView PREAMBLE_START = "GET ";
constexpr QByteArrayView PREAMBLE_END = "\r\n\r\n";
constexpr int LONGEST_PREAMBLE = 512;

/// Drops the HTTP-style lines that some editions open with. False while their end is still to come.
bool skipPreamble(Connection& connection) {
    // A preamble is looked for only before the hop; afterwards the inbox holds packets alone.
    if (connection.link != Link::Proxy || !connection.inbox.startsWith(PREAMBLE_START)) {
        return true;
    }
    const qsizetype end = connection.inbox.indexOf(PREAMBLE_END);
    if (end >= 0) {
        // What follows the blank line stays in the inbox as the start of the first packet.
        connection.inbox.remove(0, end + PREAMBLE_END.size());
    } else if (connection.inbox.size() > LONGEST_PREAMBLE) {
        // The limit applies only while the end is missing: 512 bytes still wait for more, 513 are
        // an error.
        throw ProtocolError("a preamble without an end");
    }
    return end >= 0;
}

/// The server that a hop names, and its port. The sit-and-go tiers and the tournaments have room servers of
/// their own.
std::pair<Link, int> hopTarget(const Packet& hop) {
    static const std::map<int, Link> SERVERS{
        {ROOM_PORT, Link::Room}, {BROADCAST_PORT, Link::Broadcast}, {SLOT_PORT, Link::Slot}};
    PacketReader body(hop);
    const QString host = body.string();
    const int port = body.i32();
    // The first port of the range belongs to it, the end port does not.
    const bool isMatchRoom = port >= MATCH_ROOM_PORTS_BEGIN && port < MATCH_ROOM_PORTS_END;
    const auto server = SERVERS.find(port);
    if (host != HOST || (server == SERVERS.end() && !isMatchRoom)) {
        throw ProtocolError("a hop to a server that is not ours");
    }
    // The port goes along because the match rooms share Link::Room, so the link alone does not
    // tell them apart. The check above ensures that `server` is valid here when the port is no
    // match room's.
    return {isMatchRoom ? Link::Room : server->second, port};
}

void refuse(Connection& connection, int command, int code) {
    const auto refusal = connection.link == Link::Room ? roomRefusal(command, code) : std::nullopt;
    if (refusal) {
        connection.send(*refusal);
    }
    // A refused room command leaves the connection open, but a refused login closes it, as does a
    // refusal that has no packet to express it.
    if (!refusal || command == LINK_LOGIN) {
        connection.close();
    }
}

} // namespace

ConnectionRef Proxy::accept(Peer peer) {
    // Closed connections leave the list only here, so connections() has to filter them out itself.
    std::erase_if(_connections, [](const ConnectionRef& connection) { return !connection->isOpen(); });
    const ConnectionRef& connection =
        _connections.emplace_back(std::make_shared<Connection>(std::move(peer)));
    // The connection comes in as an argument: capturing its shared pointer would make it own
    // itself and never be freed. Its link is read at each call, since a hop changes it.
    connection->passes = [this](const Connection& sending, const Packet& packet) {
        return !_overrides.breaksOn(sending.link, packet.command());
    };
    return connection;
}

void Proxy::receive(const ConnectionRef& connection, const QByteArray& bytes) {
    if (!connection->isOpen()) {
        return;
    }
    connection->inbox += bytes;
    closeOnError(connection, [&] {
        // Both conditions are tested again for each packet, as the one before may have closed the
        // connection or changed its link. An incomplete packet stays in the inbox until more bytes
        // come.
        while (connection->isOpen() && skipPreamble(*connection)) {
            const std::optional<Packet> packet = takePacket(connection->inbox);
            if (!packet) {
                return;
            }
            take(connection, *packet);
        }
    });
}

void Proxy::closeAll() {
    // The list is emptied before the loop, so nothing that close() sets off can change it while it
    // is walked.
    for (const ConnectionRef& connection : std::exchange(_connections, {}))
        connection->close();
}

std::vector<ConnectionRef> Proxy::connections(Link link) const {
    std::vector<ConnectionRef> open = _connections;
    std::erase_if(open, [&](const ConnectionRef& each) { return !each->isOpen() || each->link != link; });
    return open;
}

void Proxy::take(const ConnectionRef& connection, const Packet& packet) {
    _journal.notePacket(connection->link, packet);
    // The override is settled when the packet arrives, even if the answer comes later. Packets
    // behind a delayed one are not held back.
    const Override override = _overrides.next(connection->link, packet.command());
    const Duration wait = override.waitFrom(_world.scheduler.now());
    if (wait <= Duration::zero()) {
        answer(connection, packet, override);
        return;
    }
    // The copies keep the connection, packet and override alive until the timer fires. By then
    // receive() has returned, so the work needs its own closeOnError().
    _world.scheduler.after(wait, [=, this] {
        if (connection->isOpen()) {
            closeOnError(connection, [&] { answer(connection, packet, override); });
        }
    });
}

void Proxy::answer(const ConnectionRef& connection, const Packet& packet, const Override& override) {
    switch (override.outcome()) {
    // Only this outcome reaches serve(). After any other, a login leaves the uid at 0 and a hop
    // leaves the link as it was, so the same opening packet is still expected.
    case Outcome::Usual: serve(connection, packet); break;
    case Outcome::Reply: connection->sendBytes(override.bytes()); break;
    case Outcome::Refusal: refuse(*connection, packet.command(), override.code()); break;
    case Outcome::Silence: break;
    case Outcome::Drop: connection->close(); break;
    }
}

void Proxy::serve(const ConnectionRef& connection, const Packet& packet) {
    static const std::map<Link, decltype(&serveRoom)> SERVERS{
        {Link::Room, serveRoom}, {Link::Broadcast, serveBroadcast}, {Link::Slot, serveSlot}};
    const int opening = connection->link == Link::Proxy ? PROXY_HOP : LINK_LOGIN;
    // Without a uid only the opening packet is allowed, and with one it is not: a heartbeat before
    // the login fails, and so does a second login.
    if ((connection->uid == 0) != (packet.command() == opening)) {
        throw ProtocolError("a packet out of order");
    }
    if (connection->link == Link::Proxy) {
        std::tie(connection->link, connection->serverPort) = hopTarget(packet);
    } else if (!SERVERS.at(connection->link)(_world, connection, packet)) {
        _journal.noteUnknown(commandName(connection->link, packet.command()));
    }
}

void Proxy::closeOnError(const ConnectionRef& connection, const std::function<void()>& work) {
    try {
        work();
    } catch (const ProtocolError& error) {
        _journal.noteViolation(error.what());
        connection->close();
    }
}

} // namespace cardora::devserver
