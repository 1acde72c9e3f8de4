/*
 * Turns a byte stream into packet events. The connection's signals are wired up once in the
 * constructor; arriving bytes go into the framer, which gives back whole packets to dispatch and
 * keeps an unfinished tail for the next arrival.
 */
#include "protocol/wire/TcpSocket.h"

#include "platform/core/Faults.h"
#include "protocol/wire/SocketEvent.h"

namespace cardora {

namespace {
constexpr auto CONNECT_TIMEOUT = 6s;
}

TcpSocket::TcpSocket() : _connection(CONNECT_TIMEOUT) {
    _connection.connected.add({this, [this] { dispatchEventWith(SocketEvent::SOCKET_CONNECTED); }});
    _connection.closed.add({this, [this] { dispatchEventWith(SocketEvent::SOCKET_CLOSE); }});
    _connection.received.add({this, &TcpSocket::onReceived});
    _connection.failed.add({this, &TcpSocket::onFailed});
}

void TcpSocket::connect(const QString& host, int port) {
    if (connected())
        return;
    _host = host;
    _port = port;
    // A new connection starts on a packet boundary, so a half packet left from the last one must
    // not be joined to its bytes.
    _framer = {};
    _connection.connect(host, port);
}

void TcpSocket::onReceived(const QByteArray& bytes) {
    _framer.append(bytes);
    // A listener may close the socket, and then wants no more of this arrival.
    while (connected()) {
        const auto packet = _framer.next();
        if (!packet)
            return;
        // One arrival may hold several packets, and each is dispatched under a guard of its own.
        Faults::guard([&] { dispatchEventWith(SocketEvent::SOCKET_INPUT, *packet); });
    }
}

void TcpSocket::onFailed(const NetError& error) {
    const bool isForbidden = error.kind == NetError::Kind::Security;
    dispatchEventWith(isForbidden ? SocketEvent::SOCKET_SEC : SocketEvent::SOCKET_ERR);
}

} // namespace cardora
