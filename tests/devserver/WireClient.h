#pragma once

#include "devserver/StandIn.h"

#include <QRgb>

namespace cardora::devserver {

/// The client's end of one connection, which keeps the packets that arrive.
class Wire {
public:
    Wire(StandIn& server, int hopPort);
    Wire(const Wire&) = delete;
    ~Wire() { _connection->hangUp(); }

    void send(const Packet& packet) { sendBytes(packet.bytes()); }
    void sendBytes(const QByteArray& bytes) { _server.receive(_connection, bytes); }
    [[nodiscard]] bool isOpen() const { return _connection->isOpen(); }

    /// Runs the clock until such a packet has come, and drops it with all before it. Throws when none comes.
    PacketReader await(int command);
    [[nodiscard]] std::vector<int> commands() const;

    std::deque<Packet> inbox;

private:
    StandIn& _server;
    ConnectionRef _connection;
};

/// A guest who speaks to the stand-in without the game's client.
class WireClient {
public:
    WireClient(StandIn& server, const QString& device);

    [[nodiscard]] Uid uid() const { return record["uid"].toInt(); }
    [[nodiscard]] Account& account() const { return *_server.world().account(uid()); }

    [[nodiscard]] std::optional<HttpReply> post(const QString& operation, const QString& fields = {}) const;
    Value call(const QString& operation, const QString& fields = {}) const;

    Wire& enter(int tableId);
    /// The login that the game sends at a match's own server, naming no table.
    [[nodiscard]] Packet matchLogin() const;
    Wire& sit(int tableId, int seat, Chips chips);
    /// Logs in to the broadcast or the slot server.
    [[nodiscard]] std::unique_ptr<Wire> open(int port) const;

    Value record;
    std::unique_ptr<Wire> room;

private:
    StandIn& _server;
};

/// Uploads a small JPEG of that colour with the guest's keys, as the game's photo upload does, and gives the
/// reply.
Value uploadPhoto(StandIn& server, const WireClient& guest, QRgb colour = 0xFF008B8B);

/// Nothing when no reply comes at once.
std::optional<HttpReply> fetch(StandIn& server, const QString& url, const QString& fields = {});
Value logIn(StandIn& server, const QString& fields);

/// The client's reports of its proxy attempts since the journal was cleared: "8471 -1" for a failure, "8471
/// up" for a connection.
[[nodiscard]] QString proxyReports(StandIn& server);

} // namespace cardora::devserver
