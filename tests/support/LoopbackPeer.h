#pragma once

#include "tests/support/EventLoop.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace cardora {

/// A real server on loopback, which the test plays by hand.
class LoopbackPeer {
public:
    LoopbackPeer() { _server.listen(QHostAddress::LocalHost); }

    [[nodiscard]] int port() const { return _server.serverPort(); }
    [[nodiscard]] QString url(const QString& path = {}) const {
        return QString("http://127.0.0.1:%1/").arg(port()) + path;
    }

    /// Waits for the next client.
    QTcpSocket& accept() {
        runEventsUntil([this] { return _server.hasPendingConnections(); });
        return *_server.nextPendingConnection();
    }

    /// Waits until what the client has sent holds `mark`, and takes it all.
    static QByteArray readThrough(QTcpSocket& client, const QByteArray& mark) {
        QByteArray bytes;
        runEventsUntil([&] { return (bytes += client.readAll()).contains(mark); });
        return bytes;
    }

    static void waitForHangUp(const QTcpSocket& client) {
        runEventsUntil([&] { return client.state() == QTcpSocket::UnconnectedState; });
    }

private:
    QTcpServer _server;
};

} // namespace cardora
