#include "tests/protocol/TappedNetwork.h"

namespace cardora {

class TappedNetwork::TappedStream : public Stream {
public:
    TappedStream(TappedNetwork& network, std::unique_ptr<Stream> stream, const Callback<QByteArray>& received)
        : _network(network), _stream(std::move(stream)), _opening{received} {}

    void send(const QByteArray& bytes) override {
        (_linkPort ? _network._taps[*_linkPort] : _opening).sent += bytes;
        // Connections lead to a proxy, so the link shows only in the last four bytes of the first
        // ES packet: 00 00 23 28 is port 9000. What was sent until then moves along with
        // `_opening`.
        if (!_linkPort && bytes.startsWith("ES")) {
            _linkPort = bytes.last(4).toHex().toInt(nullptr, 16);
            _network._taps[*_linkPort] = _opening;
        }
        _stream->send(bytes);
    }

private:
    TappedNetwork& _network;
    std::unique_ptr<Stream> _stream;
    Tap _opening;
    std::optional<int> _linkPort;
};

std::unique_ptr<Transport::Stream> TappedNetwork::connect(const QString& host, int port,
                                                          const StreamNotices& notices) {
    return std::make_unique<TappedStream>(*this, StandInNetwork::connect(host, port, notices),
                                          notices.received);
}

} // namespace cardora
