/*
 * Runs one transfer under two timers and turns its outcome into signals. Each sign of movement
 * restarts the idle timer, while the optional deadline runs on regardless. Every ending goes
 * through `close`.
 */
#include "platform/net/HttpLoader.h"

namespace cardora {

HttpLoader::~HttpLoader() {
    close();
}

void HttpLoader::load(const HttpMessage& message, Duration idleTimeout, std::optional<Duration> deadline) {
    close();
    _idleTimeout = idleTimeout;
    restartIdleTime();
    if (deadline)
        _deadline = forTheRun::setTimeout(*deadline, {this, &HttpLoader::onDeadline});
    _exchange = Transport::current().request(message, {
                                                          .sent = {this, &HttpLoader::onSent},
                                                          .receiving = {this, &HttpLoader::restartIdleTime},
                                                          .completed = {this, &HttpLoader::onCompleted},
                                                          .failed = {this, &HttpLoader::onFailed},
                                                      });
}

// Both timers are cancelled along with the exchange, so neither can fail a later transfer.
void HttpLoader::close() {
    _idleDeadline.cancel();
    _deadline.cancel();
    _exchange.reset();
}

void HttpLoader::restartIdleTime() {
    _idleDeadline.cancel();
    _idleDeadline = forTheRun::setTimeout(_idleTimeout, {this, &HttpLoader::onIdle});
}

void HttpLoader::onSent(qint64 sent, qint64 total) {
    restartIdleTime();
    progressed.emit(sent, total);
}

void HttpLoader::onCompleted(const QByteArray& body) {
    // Closing comes before the signal, so a listener may call `load` at once; closing afterwards
    // would end that new transfer.
    close();
    completed.emit(body);
}

void HttpLoader::onFailed(const NetError& error) {
    close();
    failed.emit(error);
}

// A timeout takes the same path as a transport error, so it too ends the exchange before `failed`
// is raised.
void HttpLoader::onIdle() {
    onFailed({NetError::Kind::Io, "the transfer stalled"});
}

void HttpLoader::onDeadline() {
    onFailed({NetError::Kind::Io, "the transfer took too long"});
}

} // namespace cardora
