/*
 * Hands bytes to the peer while the connection is open and drops them silently afterwards.
 */
#include "devserver/wire/Connection.h"

#include <utility>

namespace cardora::devserver {

void Connection::send(const Packet& packet) {
    if (_isOpen && passes && !passes(*this, packet)) {
        close();
        return;
    }
    sendBytes(packet.bytes());
}

void Connection::sendBytes(const QByteArray& bytes) const {
    if (_isOpen && _peer.onBytes) {
        _peer.onBytes(bytes);
    }
}

void Connection::close() {
    // The flag falls before the callback runs, so a second close reports nothing.
    if (std::exchange(_isOpen, false) && _peer.onClosed) {
        _peer.onClosed();
    }
}

} // namespace cardora::devserver
