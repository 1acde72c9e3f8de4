/*
 * Carries requests and TCP streams over Qt's network classes and turns their signals into the
 * caller's notices. An address or port that is ruled out yields a Refusal, which reports its
 * failure later like a real attempt, so callers need no second error path. Otherwise an
 * HttpExchange or TcpStream wraps one Qt object and lets go of it on destruction. Each of the
 * three has a context object as the receiver of its signals or timer, so no notice comes once it
 * is gone.
 */
#include "platform/net/SystemTransport.h"

#include "platform/core/Faults.h"
#include "platform/net/HttpMessage.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTimer>

namespace cardora {

namespace {

constexpr int HIGHEST_PORT = 65535;

// No exception may travel through Qt's event loop.
template <class... Args>
void notify(const Callback<Args...>& notice, const std::type_identity_t<Args>&... args) {
    // The argument types are deduced from the callback alone, which lets callers pass a braced
    // NetError.
    Faults::guard([&] { notice(args...); });
}

/// An attempt that fails without touching the network.
class Refusal : public Transport::Exchange, public Transport::Stream {
public:
    Refusal(const Callback<NetError>& notice, const NetError& error) {
        // The timer fires from the event loop, after the caller has received this object. Notice
        // and error are captured by value because the caller's references may be gone by then, and
        // destroying the context cancels the timer.
        QTimer::singleShot(0, &_context, [notice, error] { notify(notice, error); });
    }

    void send(const QByteArray&) override {}

private:
    QObject _context;
};

/// One request on Qt's network manager. Its reply is aborted and let go when the exchange is dropped. The
/// body is taken as it comes, so that one larger than the message allows is dropped before it is all in
/// memory. A notice may drop the exchange, so each is called from a copy, and nothing of it is touched after.
class HttpExchange : public Transport::Exchange {
public:
    HttpExchange(QNetworkReply* reply, qint64 largestReply, const Transport::ExchangeNotices& notices)
        : _reply(reply), _largestReply(largestReply), _notices(notices) {
        QObject::connect(reply, &QNetworkReply::uploadProgress, &_context, [this](qint64 sent, qint64 total) {
            const auto progressed = _notices.sent;
            // Qt gives a total of -1 when the size is unknown and 0 when there is no body, and
            // neither is progress to report.
            if (total > 0)
                notify(progressed, sent, total);
        });
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &_context, [this] { checkAnnouncedSize(); });
        QObject::connect(reply, &QNetworkReply::readyRead, &_context, [this] { receive(); });
        QObject::connect(reply, &QNetworkReply::finished, &_context, [this] { finish(); });
    }

    ~HttpExchange() override { letGo(); }

private:
    void checkAnnouncedSize() {
        // A chunked reply announces no length, so this is just an early way out and receive()
        // still counts. Under the default bound of 8 << 20, a reply announcing 8388608 bytes
        // passes and one announcing 8388609 is dropped.
        const QVariant announced = _reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && announced.toLongLong() > _largestReply)
            tooLarge();
    }

    void receive() {
        // The chunk is counted after it is appended, so the body can pass the bound by what Qt had
        // ready before it is dropped.
        _body += _reply->readAll();
        if (_body.size() > _largestReply)
            return tooLarge();
        const auto receiving = _notices.receiving;
        notify(receiving);
    }

    void finish() {
        if (_reply->error() != QNetworkReply::NoError) {
            // A failed TLS handshake or a redirect from HTTPS to HTTP counts as a matter of trust.
            // Everything else is Io, including an error status such as 404, which Qt reports as an
            // error too.
            const bool untrusted = _reply->error() == QNetworkReply::SslHandshakeFailedError ||
                                   _reply->error() == QNetworkReply::InsecureRedirectError;
            const auto failed = _notices.failed;
            return notify(failed,
                          {untrusted ? NetError::Kind::Security : NetError::Kind::Io, _reply->errorString()});
        }
        // Bytes may have come since the last readyRead, so the rest is taken and the bound checked
        // once more.
        _body += _reply->readAll();
        if (_body.size() > _largestReply)
            return tooLarge();
        const auto completed = _notices.completed;
        // The body is moved out into a temporary that lives until the call returns, so the handler
        // can still read it after dropping this exchange.
        notify(completed, std::exchange(_body, {}));
    }

    void tooLarge() {
        // Letting go first silences the reply, so no finished signal can follow and this failure
        // is the last notice.
        letGo();
        _body.clear();
        const auto failed = _notices.failed;
        notify(failed, {NetError::Kind::Io, "the reply is larger than allowed"});
    }

    void letGo() {
        // The pointer is empty after an earlier letGo(), as when the destructor runs after
        // tooLarge(), or when the reply was destroyed elsewhere.
        if (!_reply)
            return;
        // The order matters: abort() emits finished at once, and finish() would then report a
        // failure for a request that was dropped on purpose. Deletion is deferred because this may
        // run inside one of the reply's own signals.
        _reply->disconnect(&_context);
        _reply->abort();
        _reply->deleteLater();
        _reply.clear();
    }

    QPointer<QNetworkReply> _reply;
    qint64 _largestReply;
    Transport::ExchangeNotices _notices;
    QByteArray _body;
    QObject _context;
};

/// A socket of its own, without a proxy. Dropped while connected, it closes only once what was sent is out.
class TcpStream : public Transport::Stream {
public:
    // The application is the socket's parent, not this stream, since the socket may have to
    // outlive the stream to send its last bytes.
    TcpStream(const QString& host, quint16 port, const Transport::StreamNotices& notices)
        : _socket(new QTcpSocket(QCoreApplication::instance())) {
        // Queued, since Qt reports some failures from inside the call that met them.
        QObject::connect(
            _socket, &QTcpSocket::connected, &_context, [this, notices] { open(notices); },
            Qt::QueuedConnection);
        QObject::connect(
            _socket, &QTcpSocket::readyRead, &_context, [this, notices] { receive(notices); },
            Qt::QueuedConnection);
        QObject::connect(
            _socket, &QTcpSocket::errorOccurred, &_context, [this, notices] { end(notices); },
            Qt::QueuedConnection);
        // This must come before connectToHost, which would otherwise use the application's proxy
        // settings.
        _socket->setProxy(QNetworkProxy::NoProxy);
        _socket->connectToHost(host, port);
    }

    ~TcpStream() override {
        if (!_socket)
            return;
        _socket->disconnect(&_context);
        // Outside the connected state there is no orderly close to wait for, so the socket is torn
        // down at once.
        if (_socket->state() != QTcpSocket::ConnectedState) {
            _socket->abort();
            _socket->deleteLater();
            return;
        }
        // This is connected before disconnectFromHost(), which can emit disconnected at once when
        // nothing is left to write. The socket is its own receiver because the context dies with
        // the stream.
        QObject::connect(_socket, &QTcpSocket::disconnected, _socket, &QObject::deleteLater);
        _socket->disconnectFromHost();
    }

    void send(const QByteArray& bytes) override {
        if (!_socket || _socket->state() != QTcpSocket::ConnectedState)
            return;
        _socket->write(bytes);
        // Hands the bytes to the system now instead of at the next turn of the event loop.
        _socket->flush();
    }

private:
    void open(const Transport::StreamNotices& notices) {
        // Turns Nagle's algorithm off, so that small messages are not held back to be joined with
        // later ones.
        _socket->setSocketOption(QTcpSocket::LowDelayOption, 1);
        notify(notices.connected);
    }

    void receive(const Transport::StreamNotices& notices) {
        // The signals are queued, so an earlier call may have taken the bytes this one was raised
        // for; an empty read raises nothing.
        if (_socket->bytesAvailable() > 0)
            notify(notices.received, _socket->readAll());
    }

    void end(const Transport::StreamNotices& notices) {
        // A peer that closes in good order arrives here as well, since Qt reports that as an error
        // of the socket.
        const bool forbidden = _socket->error() == QTcpSocket::SocketAccessError;
        notify(notices.ended,
               {forbidden ? NetError::Kind::Security : NetError::Kind::Io, _socket->errorString()});
    }

    QPointer<QTcpSocket> _socket;
    QObject _context;
};

QNetworkRequest requestFor(const QUrl& url, const HttpMessage& message) {
    QNetworkRequest request(url);
    // Neither reads a reply from a cache nor stores one.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    for (const auto& [name, value] : message.headers)
        request.setRawHeader(name, value);
    return request;
}

} // namespace

SystemTransport::SystemTransport() = default;
SystemTransport::~SystemTransport() = default;

std::unique_ptr<Transport::Exchange> SystemTransport::request(const HttpMessage& message,
                                                              const ExchangeNotices& notices) {
    // Addresses come from the servers, and Qt would read any local file that one names.
    const QUrl url(message.url);
    // QUrl puts the scheme in lower case, so HTTP passes as well. A relative address has an empty
    // scheme and is refused.
    if (url.scheme() != "http" && url.scheme() != "https")
        return std::make_unique<Refusal>(notices.failed,
                                         NetError{NetError::Kind::Security, "not a web address"});
    const auto request = requestFor(url, message);
    auto* reply =
        message.method == HttpMethod::Post ? manager().post(request, message.body) : manager().get(request);
    return std::make_unique<HttpExchange>(reply, message.largestReply, notices);
}

std::unique_ptr<Transport::Stream> SystemTransport::connect(const QString& host, int port,
                                                            const StreamNotices& notices) {
    // The check comes before the narrowing to 16 bits, which would turn 65616 into port 80.
    if (port <= 0 || port > HIGHEST_PORT)
        return std::make_unique<Refusal>(notices.ended, NetError{NetError::Kind::Security, "no such port"});
    return std::make_unique<TcpStream>(host, quint16(port), notices);
}

QNetworkAccessManager& SystemTransport::manager() {
    // Made at the first request and owned by the application. The pointer empties itself when the
    // application destroys the manager, so a dead one is not used.
    if (!_manager)
        _manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *_manager;
}

} // namespace cardora
