#pragma once

#include "protocol/wire/TcpSocket.h"

namespace cardora {

class PacketReader;
class PacketWriter;

/// What the three links share: reaching a server through the current proxy, moving on to the next proxy,
/// reporting every attempt, and dropping malformed packets. A connection belongs to the login under which it
/// was dialled: once that has ended, it is closed at its next word, which is dropped.
class ProxiedLink : public Owner {
public:
    ProxiedLink();

    [[nodiscard]] bool connected() const { return _socket.connected(); }

    /// Ends the connection, or the attempt, or the wait for the next one. It raises and reports nothing.
    virtual void closeSocket();

protected:
    /// What a report says in place of the time that the connection took.
    static constexpr int ATTEMPT_FAILED = -1;
    static constexpr int ATTEMPT_TIMED_OUT = -2;

    /// Connects to the current proxy, which is to relay to this server. Later attempts keep the server.
    /// Without a server to name there is nothing to ask the proxy for, and it returns false.
    bool connectTo(const QString& ip, int port);

    /// Connects again after a short pause, to the proxy that is current now; not without a server.
    void connectAgain();

    void send(const PacketWriter& packet);
    void reportAttempt(int time) const;

    /// The login of the broadcast and slot servers: who the user is, and the key that proves it.
    void sendUserLogin(int command);

    /// The proxy has been told where to relay. There is a user.
    virtual void logIn() = 0;
    virtual void onAttemptFailed() = 0;
    virtual void socketInputHandler(PacketReader& packet) = 0;
    virtual void socketCloseHandler() {}

private:
    [[nodiscard]] bool hasServer() const;
    void dial(const QString& proxyIp, int proxyPort);
    void socketConnHandler();
    void goProxy();
    void onInput(const QByteArray& bytes);
    void onError();

    /// Closes a connection that the login which dialled it has outlived; true then.
    bool closeIfOutlived();

    TcpSocket _socket;
    QString _ip;
    int _port = 0;
    Duration _startConnectTime{};
    OwnerToken _login;
    Timeout _retry;
};

} // namespace cardora
