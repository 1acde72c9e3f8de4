/*
 * Reaches a server through a proxy and ties the connection to the login that opened it.
 * `connectTo` stores the server's address and dials the proxy; once connected, the link names the
 * server to the proxy, calls `logIn` and reports the time taken. Derived classes supply the login,
 * the handling of packets and the answer to a failed attempt, which can come back through
 * `connectAgain`. A connection that outlives its login is closed at its next connect or input
 * event.
 */
#include "protocol/ProxiedLink.h"

#include "framework/model/UserData.h"
#include "framework/service/IHttpService.h"
#include "platform/core/Clock.h"
#include "protocol/ServerCommand.h"
#include "protocol/wire/PacketReader.h"
#include "protocol/wire/PacketWriter.h"
#include "protocol/wire/SocketEvent.h"
#include "util/ProxyList.h"

namespace cardora {

namespace {

constexpr auto RETRY_DELAY = 300ms;

/// The proxies of these domains stand behind a gateway that lets only web requests in.
bool needsWebPreamble() {
    const QString domain = userField("domain").toString();
    return domain == "velpikqz" || domain == "velpikrr";
}

QByteArray webPreamble(const QString& host, int port) {
    return QString("GET / HTTP/1.1\r\nHOST: %1:%2\r\n\r\n").arg(host, QString::number(port)).toUtf8();
}

} // namespace

ProxiedLink::ProxiedLink() {
    _socket.addEventListener(SocketEvent::SOCKET_CONNECTED, {this, &ProxiedLink::socketConnHandler});
    _socket.addEventListener(SocketEvent::SOCKET_INPUT, {this, &ProxiedLink::onInput});
    _socket.addEventListener(SocketEvent::SOCKET_ERR, {this, &ProxiedLink::onError});
    _socket.addEventListener(SocketEvent::SOCKET_SEC, {this, &ProxiedLink::onError});
    _socket.addEventListener(SocketEvent::SOCKET_CLOSE, {this, &ProxiedLink::socketCloseHandler});
}

void ProxiedLink::closeSocket() {
    // A retry left waiting would open the link again after it was closed.
    _retry.cancel();
    _socket.close();
}

bool ProxiedLink::connectTo(const QString& ip, int port) {
    // Kept for `goProxy` and for `connectAgain`, which take no address of their own.
    _ip = ip;
    _port = port;
    if (!hasServer())
        return false;
    dial(proxyList().proxyIp(), proxyList().proxyPort());
    return true;
}

void ProxiedLink::connectAgain() {
    // The qualified call runs this class's version, whatever a derived class does in its own.
    ProxiedLink::closeSocket();
    if (!hasServer())
        return;
    // The proxy is picked now, not when the delay ends, so a later change of the list does not
    // affect this retry.
    _retry = forTheRun::setTimeout(RETRY_DELAY, {this, [this, ip = proxyList().proxyIp(),
                                                        port = proxyList().proxyPort()] { dial(ip, port); }});
}

void ProxiedLink::send(const PacketWriter& packet) {
    // A length that does not fit its field would leave the server unable to find the next packet.
    if (packet.fitsFrame())
        _socket.sendToSvr(packet.bytes());
}

void ProxiedLink::sendUserLogin(int command) {
    send(PacketWriter(command)
             .writeInt32(userField("uid").toInt())
             .writeString(userField("mtkey").toString()));
}

void ProxiedLink::reportAttempt(int time) const {
    httpService().POST(
        {{"mod", "tj"}, {"act", "proxy"}, {"ip", _socket.host()}, {"port", _socket.port()}, {"time", time}});
}

bool ProxiedLink::hasServer() const {
    return isServerAddress(_ip, _port);
}

void ProxiedLink::dial(const QString& proxyIp, int proxyPort) {
    _retry.cancel();
    _startConnectTime = Clock::now();
    // The token is taken before connecting, so a login that ends while the attempt is under way is
    // noticed in `socketConnHandler`.
    _login = thisLogin().token();
    // An entry without an address is passed over like a proxy that refused; unreported, as nothing was tried.
    if (!isServerAddress(proxyIp, proxyPort)) {
        // `LabaSocketDataProvider` answers this with `proxyChange` and `connectAgain`, whose delay
        // keeps a run of unusable entries from recursing.
        onAttemptFailed();
        return;
    }
    _socket.connect(proxyIp, proxyPort);
}

void ProxiedLink::socketConnHandler() {
    if (!userData() || closeIfOutlived())
        return;
    // The hop has to go first, as it tells the proxy which server the login packet is meant for.
    goProxy();
    logIn();
    reportAttempt(int((Clock::now() - _startConnectTime).count()));
}

void ProxiedLink::goProxy() {
    // The web request must precede the first packet, or the gateway would not let the link
    // through.
    if (needsWebPreamble())
        _socket.sendToSvr(webPreamble(_socket.host(), _socket.port()));
    send(PacketWriter(ServerCommand::PROXY_HOP).writeString(_ip).writeInt32(_port));
}

void ProxiedLink::onInput(const QByteArray& bytes) {
    if (closeIfOutlived())
        return;
    try {
        PacketReader packet(bytes);
        socketInputHandler(packet);
    } catch (const MalformedPacket&) {
        // Nothing has been changed yet, and the next packet is as good as any.
    }
}

bool ProxiedLink::closeIfOutlived() {
    // The token does not keep the login alive, so it expires once that login is gone, even if
    // another has begun.
    if (!_login.expired())
        return false;
    closeSocket();
    return true;
}

void ProxiedLink::onError() {
    // The marker takes the place of the elapsed time, and the report goes out before the handler
    // can dial another proxy and change the socket's host.
    reportAttempt(ATTEMPT_FAILED);
    onAttemptFailed();
}

} // namespace cardora
