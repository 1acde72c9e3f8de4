#include "tests/support/StandInNetwork.h"

#include "devserver/StandIn.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Timeout.h"
#include "platform/net/HttpMessage.h"

#include <chrono>

namespace cardora {

namespace {

/// A notice that is passed on in the next frame, unless `owner` is gone by then.
template <class... Args>
Callback<Args...> deferred(const Owner* owner, const Callback<Args...>& notice) {
    // The arguments are copied into the inner lambda, as references would dangle by the time the
    // timeout runs. The owner is given twice, so that it is checked both when the notice arrives
    // and when it is passed on.
    return {owner, [=](const Args&... args) {
                forTheRun::setTimeout(0ms, {owner, [=] { notice(args...); }});
            }};
}

} // namespace

template <class Work>
void StandInNetwork::inStandIn(Work work) {
    // The steady clock measures real time, which the frozen game clock cannot.
    const auto start = std::chrono::steady_clock::now();
    work(_standIn);
    _standInTime += std::chrono::steady_clock::now() - start;
}

class StandInNetwork::Request : public Exchange, public Owner {
public:
    Request(StandInNetwork& network, const HttpMessage& message, const ExchangeNotices& notices) {
        // A body is reported as sent in one piece: 10 bytes give 10 of 10. This is queued before
        // the request is made, and so before its reply.
        if (!message.body.isEmpty())
            deferred(this, notices.sent)(message.body.size(), message.body.size());
        // The handler holds only deferred notices and not the request itself, so a reply that
        // comes after the request is destroyed is dropped.
        const auto onReply = [completed = deferred(this, notices.completed),
                              failed = deferred(this, notices.failed)](const devserver::HttpReply& reply) {
            if (reply.status == devserver::HttpReply::OK)
                completed(reply.body);
            else
                failed({NetError::Kind::Io, QString("status %1").arg(reply.status)});
        };
        network.inStandIn([&](devserver::StandIn& standIn) {
            standIn.request({message.url, message.body, message.header("Content-Type")}, onReply);
        });
    }
};

class StandInNetwork::Link : public Stream, public Owner {
public:
    ~Link() override {
        if (_connection)
            _connection->hangUp();
    }

    void open(StandInNetwork& network, const QString& host, int port, const StreamNotices& notices) {
        const auto ended = deferred(this, notices.ended);
        _connection = network._standIn.connect(host, port, {deferred(this, notices.received), [ended] {
                                                                ended({NetError::Kind::Io, "closed"});
                                                            }});
        // A refused link gets its end notice in a later frame and never a connected one.
        if (!_connection)
            return ended({NetError::Kind::Io, "refused"});
        // Owned by the network, since the lambda uses it by reference.
        _carry = {&network, [this, &network](const QByteArray& bytes) {
                      network.inStandIn(
                          [&](devserver::StandIn& standIn) { standIn.receive(_connection, bytes); });
                  }};
        // Deferred, so that the caller already holds the stream when it hears of the connection.
        deferred(this, notices.connected)();
    }

    void send(const QByteArray& bytes) override { _carry(bytes); }

private:
    devserver::ConnectionRef _connection;
    Callback<QByteArray> _carry;
};

StandInNetwork::StandInNetwork(devserver::StandIn& standIn) : _standIn(standIn) {
    Transport::use(this);
    FrameLoop::instance().enterFrame.add({this, &StandInNetwork::tick});
}

StandInNetwork::~StandInNetwork() {
    Transport::use(nullptr);
}

std::unique_ptr<Transport::Exchange> StandInNetwork::request(const HttpMessage& message,
                                                             const ExchangeNotices& notices) {
    return std::make_unique<Request>(*this, message, notices);
}

std::unique_ptr<Transport::Stream> StandInNetwork::connect(const QString& host, int port,
                                                           const StreamNotices& notices) {
    auto link = std::make_unique<Link>();
    // A hanging attempt returns a link that was never opened, so no notice ever comes.
    if (!_connectionsHang)
        link->open(*this, host, port, notices);
    return link;
}

void StandInNetwork::tick(Duration passed) {
    inStandIn([passed](devserver::StandIn& standIn) { standIn.advance(passed); });
}

} // namespace cardora
