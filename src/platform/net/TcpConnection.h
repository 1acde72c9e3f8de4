#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Timeout.h"
#include "platform/net/Transport.h"

namespace cardora {

/// A TCP client socket that knows bytes only. Its notices never come from inside a call made to it, and a
/// handler may close, reconnect or destroy it.
class TcpConnection : public Owner {
public:
    explicit TcpConnection(Duration connectTimeout = 20s) : _connectTimeout(connectTimeout) {}
    ~TcpConnection() override;

    Signal<> connected;
    Signal<QByteArray> received;

    /// The attempt was refused, or took longer than the connect time-out.
    Signal<NetError> failed;

    /// The peer ended an established connection.
    Signal<> closed;

    /// Ends any earlier connection or attempt first.
    void connect(const QString& host, int port);

    /// The bytes are dropped while there is no connection.
    void send(const QByteArray& bytes);

    /// Raises nothing.
    void close();

    [[nodiscard]] bool isConnected() const { return _isConnected; }

private:
    void onConnected();
    void onReceived(const QByteArray& bytes);
    void onEnded(const NetError& error);
    void onTimeout();

    Duration _connectTimeout;
    Timeout _deadline;
    std::unique_ptr<Transport::Stream> _stream;
    bool _isConnected = false;
};

} // namespace cardora
