#pragma once

#include "devserver/StandIn.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTimer>

namespace cardora::devserver {

/// Puts the stand-in behind real HTTP and TCP on loopback, and runs its clock in real time.
class SocketServer {
public:
    /// A port of 0 picks a free one. Throws `std::runtime_error` when a port cannot be had.
    explicit SocketServer(Settings settings);

    /// Its settings hold the ports in use.
    [[nodiscard]] StandIn& standIn() { return _standIn; }

private:
    Settings listen(Settings settings);
    void acceptAll(QTcpServer& listener, void (SocketServer::*serve)(QTcpSocket&));
    void serveHttp(QTcpSocket& socket);
    /// False while the request is incomplete.
    bool answerHttp(QTcpSocket& socket, const QByteArray& received);
    void serveProxy(QTcpSocket& socket);

    QTcpServer _http;
    QTcpServer _proxy;
    QTcpServer _spareProxy;
    StandIn _standIn;
    QElapsedTimer _sinceStart;
    /// How far the servers' clock has been moved on since the start.
    Duration _advanced{};
    QTimer _ticker;
};

} // namespace cardora::devserver
