#pragma once

#include "platform/core/Duration.h"
#include "platform/net/Transport.h"

namespace cardora {

namespace devserver {
class StandIn;
}

/// While it exists it is the client's network: it carries the bytes of every request and connection to the
/// stand-in at once, and brings the answers back on the next frame. It also ticks the stand-in every frame.
class StandInNetwork : public Transport, public Owner {
public:
    explicit StandInNetwork(devserver::StandIn& standIn);
    ~StandInNetwork() override;

    /// Connection attempts made meanwhile are neither accepted nor refused.
    void setConnectionsHang(bool hang) { _connectionsHang = hang; }

    std::unique_ptr<Exchange> request(const HttpMessage& message, const ExchangeNotices& notices) override;
    std::unique_ptr<Stream> connect(const QString& host, int port, const StreamNotices& notices) override;

    /// How long the stand-in has worked so far, by the real clock. The real program's servers work in a
    /// process of their own, so a measure of the game's frames leaves this out.
    [[nodiscard]] Duration standInTime() const { return _standInTime; }

private:
    class Request;
    class Link;

    void tick(Duration passed);

    /// Does `work` in the stand-in, counting its time.
    template <class Work>
    void inStandIn(Work work);

    devserver::StandIn& _standIn;
    bool _connectionsHang = false;
    Duration _standInTime{};
};

} // namespace cardora
