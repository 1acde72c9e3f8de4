#pragma once

#include "tests/support/StandInNetwork.h"

#include <map>

namespace cardora {

/// The stand-in's network with a tap on every link, through which a test reads and writes the bare bytes.
/// A link is named by the port that its proxy hop asks for.
class TappedNetwork : public StandInNetwork {
public:
    using StandInNetwork::StandInNetwork;

    /// Arrives at once, on the link's latest connection.
    void inject(int linkPort, const QByteArray& bytes) { _taps.at(linkPort).received(bytes); }

    /// What the client has sent on that connection since the last call.
    [[nodiscard]] QByteArray takeSent(int linkPort) { return std::exchange(_taps.at(linkPort).sent, {}); }

    std::unique_ptr<Stream> connect(const QString& host, int port, const StreamNotices& notices) override;

private:
    class TappedStream;
    struct Tap {
        Callback<QByteArray> received;
        QByteArray sent;
    };

    std::map<int, Tap> _taps;
};

} // namespace cardora
