#pragma once

#include <QLocalServer>

namespace cardora::devserver {

class StandIn;

/// Takes fault, push and wear orders, a line each, on a local socket that only the user who runs the servers
/// may open, and answers each line with "ok" or with what is wrong with it.
class ControlSocket {
public:
    /// Throws `std::runtime_error` when the socket cannot be made at that path.
    ControlSocket(StandIn& standIn, const QString& path);

private:
    void serve(QLocalSocket& socket);
    [[nodiscard]] QByteArray obey(const QString& line);

    StandIn& _standIn;
    QLocalServer _server;
};

} // namespace cardora::devserver
