/*
 * Lets a local program steer the running servers by lines of text. Each connection is served on
 * Qt's event loop: whole lines are taken as they arrive, `obey` finds the kind of order, parses
 * and applies it, and its answer goes back on the same connection. A client may send several lines
 * on one connection and gets the answers in the same order.
 */
#include "devserver/net/ControlSocket.h"

#include "devserver/StandIn.h"
#include "devserver/control/FaultOrder.h"
#include "devserver/control/LoginOrder.h"
#include "devserver/control/MailOrder.h"
#include "devserver/control/PushOrder.h"
#include "devserver/control/WearOrder.h"

#include <QLocalSocket>

#include <stdexcept>

namespace cardora::devserver {

ControlSocket::ControlSocket(StandIn& standIn, const QString& path) : _standIn(standIn) {
    // A socket left by a run that was killed would refuse the path.
    QLocalServer::removeServer(path);
    // The option takes effect when the socket is made, so it has to be set before `listen`.
    _server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server.listen(path)) {
        throw std::runtime_error(
            QString("cannot take orders at %1: %2").arg(path, _server.errorString()).toStdString());
    }
    QObject::connect(&_server, &QLocalServer::newConnection, [this] {
        // One signal may stand for several waiting connections, hence the loop.
        while (QLocalSocket* socket = _server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            serve(*socket);
        }
    });
}

void ControlSocket::serve(QLocalSocket& socket) {
    QObject::connect(&socket, &QLocalSocket::readyRead, [this, &socket] {
        // Data need not arrive line by line: half a line waits in the socket for the next signal,
        // and two lines at once are both answered now. Blank lines get no answer.
        while (socket.canReadLine()) {
            const QString line = QString::fromUtf8(socket.readLine()).trimmed();
            if (!line.isEmpty())
                socket.write(obey(line));
        }
    });
}

QByteArray ControlSocket::obey(const QString& line) {
    const auto& log = _standIn.world().settings.log;
    try {
        // Fault orders come last and without a test, so a line of no known kind ends up in
        // `FaultOrder::parse`.
        if (MailOrder::isOne(line))
            MailOrder::parse(line).apply(_standIn);
        else if (PushOrder::isOne(line))
            PushOrder::parse(line).apply(_standIn);
        else if (LoginOrder::isOne(line))
            LoginOrder::parse(line).apply(_standIn);
        else if (WearOrder::isOne(line))
            WearOrder::parse(line).apply(_standIn);
        else
            FaultOrder::parse(line).apply(_standIn);
        if (log)
            log("ordered: " + line);
        // Sent after the order was applied, so a client that waits for it knows that the order is
        // in force.
        return "ok\n";
    } catch (const std::invalid_argument& error) {
        return QByteArray("refused: ").append(error.what()).append('\n');
    }
}

} // namespace cardora::devserver
