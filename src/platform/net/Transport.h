#pragma once

#include "platform/core/Callback.h"
#include "platform/net/NetError.h"

#include <QByteArray>

namespace cardora {

struct HttpMessage;

/// Carries bytes to the servers and back: the real network, unless a test puts another in its place.
/// It knows no time-outs, and never calls back from inside a call made to it.
class Transport {
public:
    /// A request under way. Dropping it aborts the request without a notice, also from inside a notice.
    class Exchange {
    public:
        virtual ~Exchange() = default;
    };

    /// A TCP connection, made or in the making. Dropping it closes it in the same way, after what was sent.
    class Stream {
    public:
        virtual ~Stream() = default;
        virtual void send(const QByteArray& bytes) = 0;
    };

    struct ExchangeNotices {
        Callback<qint64, qint64> sent; ///< bytes of the body so far, and in all
        Callback<> receiving;
        Callback<QByteArray> completed;
        Callback<NetError> failed;
    };

    struct StreamNotices {
        Callback<> connected;
        Callback<QByteArray> received;
        Callback<NetError> ended; ///< the attempt failed, or the peer ended the connection
    };

    virtual ~Transport() = default;

    [[nodiscard]] virtual std::unique_ptr<Exchange> request(const HttpMessage& message,
                                                            const ExchangeNotices& notices) = 0;
    [[nodiscard]] virtual std::unique_ptr<Stream> connect(const QString& host, int port,
                                                          const StreamNotices& notices) = 0;

    [[nodiscard]] static Transport& current();

    /// Null brings the real network back.
    static void use(Transport* replacement);
};

} // namespace cardora
