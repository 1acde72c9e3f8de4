#include "devserver/net/SocketServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace cardora::devserver {

namespace {

// Port 0 lets the system pick a free one, so that tests do not collide. The number actually taken
// is read back from the server's settings or from a login's record.
const Settings ANY_PORTS{.httpPort = 0, .proxyPort = 0, .spareProxyPort = 0, .proxyForm = ProxyForm::Plain};

/// Sends the pieces one by one, and returns all that comes until the server closes the connection.
QByteArray converse(int port, const QByteArrayList& pieces) {
    QTcpSocket socket;
    socket.connectToHost(HOST, port);
    for (const QByteArray& piece : pieces) {
        socket.write(piece);
        // Gives the server in this same thread its turn between two pieces, so that it can meet a
        // request that is still incomplete.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Ends when the server closes the connection, so this helper suits only exchanges that the
    // server brings to an end.
    while (socket.state() != QTcpSocket::UnconnectedState) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return socket.readAll();
}

/// The program as a developer starts it, beside the tests; its exit code and all that it wrote.
std::pair<int, QString> run(const QStringList& arguments) {
    QProcess program;
    // Merged, so that callers can search errors and ordinary output in one text.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QCoreApplication::applicationDirPath() + "/cardora-devserver", arguments);
    EXPECT_TRUE(program.waitForFinished(-1)) << program.errorString().toStdString();
    return {program.exitCode(), QString::fromUtf8(program.readAll())};
}

} // namespace

TEST(StandInSockets, CarriesALoginAndATableVisitAfterMalformedRequests) {
    SocketServer server(ANY_PORTS);
    const int httpPort = server.standIn().world().settings.httpPort;
    for (const char* malformed :
         {"\r\n\r\n", "HELLO\r\n\r\n", "POST / HTTP/1.1\r\nContent-Length: -4\r\n\r\n"}) {
        EXPECT_TRUE(converse(httpPort, {malformed}).startsWith("HTTP/1.1 400"));
    }

    // The cuts fall inside a header's name and inside the body. The length of 18 is that of both
    // body pieces together, 7 and 11 bytes.
    const QByteArray reply = converse(
        httpPort, {"POST /mobile.php HTTP/1.1\r\nContent-Le", "ngth: 18\r\n\r\nmobile_", "request=abc"});
    const Value record = Value::parse(reply.sliced(reply.indexOf("\r\n\r\n")));
    Packet login = Packet(RoomRequest::LOGIN).i32(server.standIn().stage().id());
    login.i32(record["uid"].toInt()).string(record["mtkey"].toString()).string("1").i32(0);
    // Goes through the proxy as a client does: a greeting, a packet naming the host and port to
    // reach, then the room's own packets. The LEAVE sent along with the login lets the
    // conversation end.
    QByteArray stream =
        converse(record["proxyport"].toInt(),
                 {"GET / HTTP/1.1\r\nHOST: x\r\n\r\n", Packet(PROXY_HOP).string(HOST).i32(ROOM_PORT).bytes(),
                  login.bytes() + Packet(RoomRequest::LEAVE).bytes()});
    EXPECT_EQ(takePacket(stream).value().command(), RoomMessage::SNAPSHOT);
}

TEST(StandInSockets, ATakenPortIsAnError) {
    SocketServer first(ANY_PORTS);
    Settings clash = ANY_PORTS;
    // The first server must stay alive while the second is built, as it is what holds the port.
    clash.proxyPort = first.standIn().world().settings.httpPort;
    EXPECT_THROW(SocketServer{clash}, std::runtime_error);
}

TEST(StandInProgram, ExplainsItsOptionsAndNamesAPortThatIsTaken) {
    const auto [helpCode, help] = run({"--help"});
    EXPECT_EQ(helpCode, 0);
    for (const char* option : {"--port", "--proxy-port", "--seed", "--plain-proxy", "--email", "--quiet"})
        EXPECT_TRUE(help.contains(option)) << option;

    SocketServer first(ANY_PORTS);
    const QString taken = QString::number(first.standIn().world().settings.httpPort);
    const auto [code, output] = run({"--port", taken, "--quiet"});
    EXPECT_NE(code, 0);
    EXPECT_TRUE(output.contains(QString("cannot listen on %1:%2").arg(HOST, taken))) << output.toStdString();
    // The message for a taken port says "listen on", so this finds only the line of a successful
    // start.
    EXPECT_FALSE(output.contains("listening on"));

    // The highest port number is 65535.
    EXPECT_NE(run({"--port", "70000"}).first, 0);
}

TEST(StandInProgram, TakesFaultsFromItsCommandLineAndOrdersOnlyFromItsUser) {
    // run() waits without a limit, so this also shows that the program stops by itself instead of
    // starting to serve.
    EXPECT_NE(run({"--stall", "user/buy", "--in-memory", "--port", "0"}).first, 0);

    const QTemporaryDir folder;
    const QString control = folder.filePath("control");
    QProcess program;
    program.start(
        QCoreApplication::applicationDirPath() + "/cardora-devserver",
        {"--port", "0", "--in-memory", "--quiet", "--control", control, "--refuse", "mobile.php=503"});
    // Waits for a whole line, since output can arrive in parts and the port is read from this
    // first line.
    while (!program.canReadLine())
        ASSERT_TRUE(program.waitForReadyRead(-1));
    const QString started = QString::fromUtf8(program.readLine());
    EXPECT_TRUE(started.contains("for the proxy")) << started.toStdString();
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_FALSE(QFile::permissions(control) & others);
    // Takes what stands between the second and the third colon, up to a slash. The first colon
    // belongs to the address's scheme and the second precedes its port, so "8080/x" gives 8080.
    const int port = started.section(':', 2, 2).section('/', 0, 0).toInt();
    EXPECT_TRUE(converse(port, {"POST /mobile.php HTTP/1.1\r\nContent-Length: 0\r\n\r\n"})
                    .startsWith("HTTP/1.1 503"));

    QLocalSocket orders;
    orders.connectToServer(control);
    ASSERT_TRUE(orders.waitForConnected(-1));
    // Three orders in one write, answered by one line each in the same order. The unknown fault in
    // the middle must not keep the third from being carried out.
    orders.write("silence *\nhang *\npush room 0x7001 i32:0\n");
    QStringList answers;
    while (answers.size() < 3) {
        ASSERT_TRUE(orders.waitForReadyRead(-1));
        while (orders.canReadLine())
            answers << QString::fromUtf8(orders.readLine()).trimmed();
    }
    EXPECT_EQ(answers.front(), "ok");
    EXPECT_TRUE(answers[1].startsWith("refused: \"hang *\": no fault is called \"hang\""))
        << answers[1].toStdString();
    EXPECT_EQ(answers.back(), "ok") << "a push goes to every connection of its link, of which there is none";
    // The program serves until it is stopped. Waiting for its end comes before the temporary
    // folder, which holds its control socket, is removed.
    program.kill();
    program.waitForFinished(-1);
}

} // namespace cardora::devserver
