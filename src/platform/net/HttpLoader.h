#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Timeout.h"
#include "platform/net/HttpMessage.h"
#include "platform/net/Transport.h"

#include <optional>

namespace cardora {

/// One HTTP transfer at a time, ended by exactly one of `completed` and `failed` unless it is closed or
/// destroyed first. Its notices never come from inside a call made to it.
class HttpLoader : public Owner {
public:
    static constexpr Duration DEFAULT_IDLE_TIMEOUT = 30s;

    ~HttpLoader() override;

    /// Bytes of the request's body sent so far, and in all.
    Signal<qint64, qint64> progressed;
    Signal<QByteArray> completed;
    Signal<NetError> failed;

    /// Ends any earlier transfer first. One in which nothing moves for `idleTimeout` fails, and so does one
    /// that has not ended by the `deadline`, however it trickles.
    void load(const HttpMessage& message, Duration idleTimeout = DEFAULT_IDLE_TIMEOUT,
              std::optional<Duration> deadline = std::nullopt);

    /// Raises nothing.
    void close();

private:
    void restartIdleTime();
    void onSent(qint64 sent, qint64 total);
    void onCompleted(const QByteArray& body);
    void onFailed(const NetError& error);
    void onIdle();
    void onDeadline();

    Duration _idleTimeout{};
    Timeout _idleDeadline;
    Timeout _deadline;
    std::unique_ptr<Transport::Exchange> _exchange;
};

} // namespace cardora
