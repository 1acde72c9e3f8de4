#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/net/TcpConnection.h"
#include "protocol/wire/PacketFramer.h"

namespace cardora {

/// A TCP client that speaks in whole packets. It raises the `SocketEvent`s on itself.
class TcpSocket : public EventDispatcher {
public:
    TcpSocket();

    /// Does nothing while connected.
    void connect(const QString& host, int port);

    /// The bytes are dropped while there is no connection.
    void sendToSvr(const QByteArray& bytes) { _connection.send(bytes); }

    /// Raises nothing.
    void close() { _connection.close(); }

    /// The address of the last attempt.
    [[nodiscard]] const QString& host() const { return _host; }
    [[nodiscard]] int port() const { return _port; }
    [[nodiscard]] bool connected() const { return _connection.isConnected(); }

private:
    void onReceived(const QByteArray& bytes);
    void onFailed(const NetError& error);

    TcpConnection _connection;
    PacketFramer _framer;
    QString _host;
    int _port = 0;
};

} // namespace cardora
