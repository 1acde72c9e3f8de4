/*
 * Adds a connect time-out and a connected state to a transport's stream. connect() starts the
 * deadline and the attempt, and onConnected() stops the deadline. A refusal, a time-out and a lost
 * connection all meet in onEnded(), which raises failed or closed depending on whether the
 * connection had been made.
 */
#include "platform/net/TcpConnection.h"

namespace cardora {

TcpConnection::~TcpConnection() {
    close();
}

void TcpConnection::connect(const QString& host, int port) {
    close();
    _deadline = forTheRun::setTimeout(_connectTimeout, {this, &TcpConnection::onTimeout});
    _stream = Transport::current().connect(host, port,
                                           {
                                               .connected = {this, &TcpConnection::onConnected},
                                               .received = {this, &TcpConnection::onReceived},
                                               .ended = {this, &TcpConnection::onEnded},
                                           });
}

void TcpConnection::send(const QByteArray& bytes) {
    if (_isConnected)
        _stream->send(bytes);
}

void TcpConnection::close() {
    _deadline.cancel();
    _stream.reset();
    _isConnected = false;
}

void TcpConnection::onConnected() {
    _deadline.cancel();
    _isConnected = true;
    connected.emit();
}

void TcpConnection::onReceived(const QByteArray& bytes) {
    received.emit(bytes);
}

void TcpConnection::onEnded(const NetError& error) {
    // close() clears the flag, so it is read first. Closing before the notice leaves a handler
    // free to reconnect or destroy this object, and nothing is touched afterwards.
    const bool wasConnected = _isConnected;
    close();
    if (wasConnected)
        closed.emit();
    else
        failed.emit(error);
}

void TcpConnection::onTimeout() {
    // The deadline is cancelled on connecting, so this ends in failed, not closed.
    onEnded({NetError::Kind::Io, "the connection attempt timed out"});
}

} // namespace cardora
