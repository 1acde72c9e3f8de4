/*
 * Runs the HTTP loader and the TCP connection over real loopback sockets against a peer that each
 * test scripts. The fixture turns their signals into short texts in one list, so a test can check
 * what was reported, how often and in what order. An HTTP test usually starts a load, accepts it
 * at the peer, reads the request through a known ending, writes a reply and waits for the notice.
 * Timeouts are reached by advancing the stepped time.
 */
#include "platform/net/HttpLoader.h"
#include "platform/net/TcpConnection.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/SteppedTest.h"

namespace cardora {
namespace {

// Reserved for a service that nobody runs, and below the ports that the system hands out.
constexpr int CLOSED_PORT = 1;

class RealNetwork : public SteppedTest {
protected:
    RealNetwork() {
        loader.completed.add({this, [this](const QByteArray& body) { notices.append("reply " + body); }});
        loader.failed.add({this, &RealNetwork::onFailed});
        link.connected.add({this, [this] { notices.append("connected"); }});
        // Bytes are gathered without a notice, since TCP may split them anywhere; the closing
        // notice carries them and so shows that they came before it.
        link.received.add({this, [this](const QByteArray& bytes) { received += bytes; }});
        link.closed.add({this, [this] { notices.append("closed after " + received); }});
        link.failed.add({this, &RealNetwork::onFailed});
    }

    void onFailed(const NetError& error) {
        notices.append(error.kind == NetError::Kind::Io ? "failed" : "forbidden");
    }

    QString nextNotice() {
        runEventsUntil([this] { return !notices.isEmpty(); });
        // Taking the notice out lets a later isEmpty() or nextNotice() see just what came after
        // it.
        return notices.takeFirst();
    }

    LoopbackPeer peer;
    HttpLoader loader;
    TcpConnection link{6s};
    QStringList notices;
    QByteArray received;
};

TEST_F(RealNetwork, PostsAFormAndGetsTheReply) {
    loader.load(HttpMessage::post(peer.url("api.php"), {{"nick", "Bà+a &=b"}, {"chips", 5'000'000'000}}));
    auto& client = peer.accept();
    const auto request = peer.readThrough(client, "5000000000");
    EXPECT_TRUE(request.startsWith("POST /api.php HTTP/1.1\r\n"));
    EXPECT_TRUE(request.contains("application/x-www-form-urlencoded"));
    // The UTF-8 bytes of à become %C3%A0, and plus, space, ampersand and equals are escaped so
    // that they can't split the fields. The amount does not fit in 32 bits and must arrive whole.
    EXPECT_TRUE(request.endsWith("\r\n\r\nnick=B%C3%A0%2Ba%20%26%3Db&chips=5000000000"));
    client.write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n42");
    EXPECT_EQ(nextNotice(), "reply 42");
}

TEST_F(RealNetwork, UploadsAFileWithItsFieldsAndProgress) {
    bool allSent = false;
    loader.progressed.add({this, [&](qint64 sent, qint64 total) { allSent = sent == total; }});
    // The file's bytes are not valid UTF-8 and hold a line break with two dashes, much like a
    // boundary, yet they must pass unchanged.
    const auto message = HttpMessage::upload(peer.url(), {{"uid", 7}}, {"upload", "me\".jpg", "\xFF\r\n--x"});
    const auto boundary = "--" + message.header("Content-Type").split('=').last();
    loader.load(message);
    auto& client = peer.accept();
    const auto request = peer.readThrough(client, boundary + "--\r\n");
    // The boundary is replaced by a bar so that the expected text doesn't depend on its value. The
    // quote in the file name must come as %22, or it would end the name early.
    EXPECT_EQ(request.mid(request.indexOf(boundary)).replace(boundary, "|"),
              "|\r\nContent-Disposition: form-data; name=\"uid\"\r\n\r\n7\r\n"
              "|\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"me%22.jpg\"\r\n"
              "Content-Type: application/octet-stream\r\n\r\n\xFF\r\n--x\r\n|--\r\n");
    client.write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(nextNotice(), "reply ok");
    EXPECT_TRUE(allSent);
}

TEST_F(RealNetwork, ABrokenOrRefusedRequestFails) {
    // The first reply announces 100 bytes and ends after 14; the second is complete, but its
    // status is 500.
    for (const char* reply : {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly the start",
                              "HTTP/1.1 500 Oops\r\nConnection: close\r\nContent-Length: 2\r\n\r\n{}"}) {
        loader.load(HttpMessage::get(peer.url()));
        auto& client = peer.accept();
        peer.readThrough(client, "\r\n\r\n");
        client.write(reply);
        client.disconnectFromHost();
        EXPECT_EQ(nextNotice(), "failed") << reply;
    }
    loader.load(HttpMessage::get(QString("http://127.0.0.1:%1/").arg(CLOSED_PORT)));
    EXPECT_EQ(nextNotice(), "failed");
    loader.load(HttpMessage::get("file:///etc/passwd"));
    // The refusal is raised later from the event loop, so the caller isn't called back while still
    // inside load().
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_EQ(nextNotice(), "forbidden");
}

TEST_F(RealNetwork, ASilentServerIsGivenUpOnce) {
    loader.load(HttpMessage::get(peer.url("a?b=1"), {{"c", 2}}), 5s);
    auto& client = peer.accept();
    EXPECT_TRUE(peer.readThrough(client, "\r\n\r\n").startsWith("GET /a?b=1&c=2 "));
    advance(4900ms);
    EXPECT_TRUE(notices.isEmpty());
    advance(200ms);
    peer.waitForHangUp(client);
    EXPECT_EQ(notices, QStringList{"failed"});
}

// A server may send without end and without a length; the reply is dropped once it passes the bound, long
// before the server is done, and one that announces too much is dropped before its body comes.
TEST_F(RealNetwork, AReplyLargerThanItsBoundIsDroppedAsItComes) {
    constexpr qint64 BOUND = 64 << 10;
    auto message = HttpMessage::get(peer.url("huge.png"));
    message.largestReply = BOUND;
    loader.load(message);
    auto& endless = peer.accept();
    peer.readThrough(endless, "\r\n\r\n");
    endless.write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n\r\n");
    qint64 sent = 0;
    const QByteArray chunk(16 << 10, 'x');
    runEventsUntil([&] {
        // The next chunk waits until the last has left the peer's own buffer, so the count stays
        // close to what the system took and doesn't measure a queue in memory.
        if (notices.isEmpty() && endless.state() == QTcpSocket::ConnectedState && endless.bytesToWrite() == 0)
            sent += endless.write(chunk);
        return !notices.isEmpty();
    });
    EXPECT_EQ(notices.takeFirst(), "failed");
    // 64 * 64 KiB is 4 MiB, which leaves room for what the socket buffers hold beyond the bound.
    EXPECT_LT(sent, 64 * BOUND) << "it was read to the end";
    peer.waitForHangUp(endless);

    loader.load(message);
    auto& boastful = peer.accept();
    peer.readThrough(boastful, "\r\n\r\n");
    // The length is past the signed 32-bit range, while the five bytes that follow are far under
    // the bound, so the failure must come from the header.
    boastful.write("HTTP/1.1 200 OK\r\nContent-Length: 3000000000\r\n\r\nstart");
    EXPECT_EQ(nextNotice(), "failed");
    peer.waitForHangUp(boastful);

    message.largestReply = 5;
    loader.load(message);
    auto& exact = peer.accept();
    peer.readThrough(exact, "\r\n\r\n");
    exact.write("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nfive!");
    EXPECT_EQ(nextNotice(), "reply five!") << "the bound itself is allowed";
}

TEST_F(RealNetwork, ATransferThatTricklesEndsAtItsDeadline) {
    loader.load(HttpMessage::get(peer.url("slow.png")), HttpLoader::DEFAULT_IDLE_TIMEOUT, 8s);
    auto& client = peer.accept();
    peer.readThrough(client, "\r\n\r\n");
    client.write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\nsome");
    advance(7900ms);
    EXPECT_TRUE(notices.isEmpty());
    advance(200ms);
    EXPECT_EQ(notices, QStringList{"failed"});
    peer.waitForHangUp(client);
}

TEST_F(RealNetwork, AConnectionDeliversEverythingBeforeThePeersClose) {
    link.connect("127.0.0.1", peer.port());
    link.send("too early");
    auto& client = peer.accept();
    EXPECT_EQ(nextNotice(), "connected");
    link.send("hello");
    // The peer gets hello and nothing before it: what was sent ahead of the connection is dropped,
    // not queued.
    EXPECT_EQ(peer.readThrough(client, "hello"), "hello");
    // The 6s given to the link limit the attempt to connect; an open connection may stay silent
    // longer.
    advance(7s);
    client.write("last words");
    client.disconnectFromHost();
    EXPECT_EQ(nextNotice(), "closed after last words");
    EXPECT_FALSE(link.isConnected());
}

TEST_F(RealNetwork, ALocalCloseSendsWhatIsLeftAndRaisesNothing) {
    link.connect("127.0.0.1", peer.port());
    auto& client = peer.accept();
    EXPECT_EQ(nextNotice(), "connected");
    link.send("goodbye");
    // Closing right after sending must still let the queued bytes out, and a local close raises no
    // closed notice.
    link.close();
    peer.waitForHangUp(client);
    EXPECT_EQ(client.readAll(), "goodbye");
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(RealNetwork, AFailedAttemptIsReportedOnceAndTheNextCanSucceed) {
    link.connect("127.0.0.1", CLOSED_PORT);
    EXPECT_EQ(nextNotice(), "failed");
    link.connect("127.0.0.1", 70000);
    EXPECT_EQ(nextNotice(), "forbidden");

    // Without the event loop the attempt is never heard of again.
    link.connect("127.0.0.1", peer.port());
    advance(5900ms);
    EXPECT_TRUE(notices.isEmpty());
    advance(200ms);
    // Emptying the list here keeps the old failure from being taken for the next attempt's result.
    EXPECT_EQ(std::exchange(notices, {}), QStringList{"failed"});

    link.connect("127.0.0.1", peer.port());
    EXPECT_EQ(nextNotice(), "connected");
}

} // namespace
} // namespace cardora
