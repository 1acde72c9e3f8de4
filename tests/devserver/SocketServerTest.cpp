#include "devserver/net/SocketServer.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace cardora::devserver {

namespace {

const Settings ANY_PORTS{.httpPort = 0, .proxyPort = 0, .spareProxyPort = 0, .proxyForm = ProxyForm::Plain};

/// Sends the pieces one by one, and returns all that comes until the server closes the connection.
QByteArray converse(int port, const QByteArrayList& pieces) {
    QTcpSocket socket;
    socket.connectToHost(HOST, port);
    for (const QByteArray& piece : pieces) {
        socket.write(piece);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    while (socket.state() != QTcpSocket::UnconnectedState) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return socket.readAll();
}

} // namespace

TEST(StandInSockets, CarriesALoginAndATableVisitAfterMalformedRequests) {
    SocketServer server(ANY_PORTS);
    const int httpPort = server.standIn().world().settings.httpPort;
    for (const char* malformed :
         {"\r\n\r\n", "HELLO\r\n\r\n", "POST / HTTP/1.1\r\nContent-Length: -4\r\n\r\n"}) {
        EXPECT_TRUE(converse(httpPort, {malformed}).startsWith("HTTP/1.1 400"));
    }

    const QByteArray reply = converse(
        httpPort, {"POST /mobile.php HTTP/1.1\r\nContent-Le", "ngth: 18\r\n\r\nmobile_", "request=abc"});
    const Value record = Value::parse(reply.sliced(reply.indexOf("\r\n\r\n")));
    Packet login = Packet(RoomRequest::LOGIN).i32(server.standIn().stage().id());
    login.i32(record["uid"].toInt()).string(record["mtkey"].toString()).string("1").i32(0);
    QByteArray stream =
        converse(record["proxyport"].toInt(),
                 {"GET / HTTP/1.1\r\nHOST: x\r\n\r\n", Packet(PROXY_HOP).string(HOST).i32(ROOM_PORT).bytes(),
                  login.bytes() + Packet(RoomRequest::LEAVE).bytes()});
    EXPECT_EQ(takePacket(stream).value().command(), RoomMessage::SNAPSHOT);
}

TEST(StandInSockets, ATakenPortIsAnError) {
    SocketServer first(ANY_PORTS);
    Settings clash = ANY_PORTS;
    clash.proxyPort = first.standIn().world().settings.httpPort;
    EXPECT_THROW(SocketServer{clash}, std::runtime_error);
}

} // namespace cardora::devserver
