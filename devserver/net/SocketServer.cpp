#include "devserver/net/SocketServer.h"

#include "devserver/net/HttpParser.h"

#include <QPointer>
#include <QTcpSocket>

#include <utility>

namespace cardora::devserver {

namespace {

constexpr std::chrono::milliseconds TICK{25};

// Returns the port actually in use, which differs from the one asked for when that is 0.
int listenOn(QTcpServer& listener, int port) {
    if (!listener.listen(QHostAddress(HOST), static_cast<quint16>(port))) {
        const QString problem =
            QString("cannot listen on %1:%2: %3").arg(HOST).arg(port).arg(listener.errorString());
        throw std::runtime_error(problem.toStdString());
    }
    return listener.serverPort();
}

void sendAndClose(QTcpSocket& socket, const HttpReply& reply) {
    // For NO_CONNECTION nothing is written, so the client sees its connection end without a reply.
    if (reply.status != HttpReply::NO_CONNECTION) {
        socket.write(replyBytes(reply));
    }
    // Qt closes the socket only after the bytes still waiting have been written.
    socket.disconnectFromHost();
}

} // namespace

// The ports are opened while `_standIn` is being initialised, because its settings must hold the
// real port numbers. The three listeners therefore have to be declared before it in the class.
SocketServer::SocketServer(Settings settings) : _standIn(listen(std::move(settings))) {
    acceptAll(_http, &SocketServer::serveHttp);
    acceptAll(_proxy, &SocketServer::serveProxy);
    acceptAll(_spareProxy, &SocketServer::serveProxy);
    // The servers' clock follows the program's to the nanosecond: whole milliseconds a tick, the rest lost at
    // each, left it seconds behind within the hour, and every date that it gives drifting with it.
    _sinceStart.start();
    _ticker.callOnTimeout([this] {
        const Duration sinceStart = std::chrono::nanoseconds(_sinceStart.nsecsElapsed());
        // Advances by the time since the last tick, not by a fixed step: ticks at 25 ms and then
        // at 52 ms advance it by 25 and 27, so a late tick loses nothing.
        _standIn.advance(sinceStart - std::exchange(_advanced, sinceStart));
    });
    _ticker.start(TICK);
}

Settings SocketServer::listen(Settings settings) {
    settings.httpPort = listenOn(_http, settings.httpPort);
    settings.proxyPort = listenOn(_proxy, settings.proxyPort);
    settings.spareProxyPort = listenOn(_spareProxy, settings.spareProxyPort);
    return settings;
}

void SocketServer::acceptAll(QTcpServer& listener, void (SocketServer::*serve)(QTcpSocket&)) {
    QObject::connect(&listener, &QTcpServer::newConnection, [this, &listener, serve] {
        while (QTcpSocket* socket = listener.nextPendingConnection()) {
            // The socket deletes itself once disconnected; `deleteLater` waits for the event loop,
            // so handlers still running can finish with it.
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            (this->*serve)(*socket);
        }
    });
}

void SocketServer::serveHttp(QTcpSocket& socket) {
    // The buffer and the flag live in the handler itself, one pair for each connection, which is
    // why the lambda is mutable.
    const auto read = [this, &socket, received = QByteArray(), isAnswered = false]() mutable {
        const QByteArray arrived = socket.readAll();
        // Once answered, later bytes are read but neither stored nor parsed, so a connection gets
        // no second reply.
        isAnswered = isAnswered || answerHttp(socket, received += arrived);
    };
    QObject::connect(&socket, &QTcpSocket::readyRead, read);
}

// Returns true when the request has been handed over or refused, and false while more bytes are
// needed. True does not mean that the reply has been sent.
bool SocketServer::answerHttp(QTcpSocket& socket, const QByteArray& received) {
    std::optional<HttpRequest> request;
    try {
        request = parseRequest(received, _standIn.site().address());
    } catch (const ProtocolError& error) {
        _standIn.journal().noteViolation(error.what());
        sendAndClose(socket, {.status = HttpReply::BAD_REQUEST});
        return true;
    }
    if (request) {
        // The reply may come after the client has gone and its socket was deleted; the `QPointer`
        // is null by then and the reply is dropped.
        _standIn.request(*request, [client = QPointer(&socket)](const HttpReply& reply) {
            if (client) {
                sendAndClose(*client, reply);
            }
        });
    }
    return request.has_value();
}

void SocketServer::serveProxy(QTcpSocket& socket) {
    // The connection is hung up before its socket goes, and calls its peer no more after that.
    const Peer peer{.onBytes = [&socket](const QByteArray& bytes) { socket.write(bytes); },
                    .onClosed = [&socket] { socket.disconnectFromHost(); }};
    // The local port tells which of the two proxy ports the client has dialled.
    const ConnectionRef connection = _standIn.connect(HOST, socket.localPort(), peer);
    if (!connection) {
        socket.disconnectFromHost();
        return;
    }
    // Turns off the delay with which TCP gathers small writes, so that short packets leave at
    // once.
    socket.setSocketOption(QTcpSocket::LowDelayOption, 1);
    // The handlers hold the connection by value, so their copies of the reference last as long as
    // the socket does.
    QObject::connect(&socket, &QTcpSocket::disconnected, [connection] { connection->hangUp(); });
    QObject::connect(&socket, &QTcpSocket::readyRead,
                     [this, &socket, connection] { _standIn.receive(connection, socket.readAll()); });
}

} // namespace cardora::devserver
