#pragma once

#include <QByteArray>

#include <optional>

namespace cardora {

/// Cuts a byte stream into packets, wherever the arrivals happen to end.
class PacketFramer {
public:
    void append(const QByteArray& bytes);

    /// The next whole packet, header included. After a bad header there is no telling where a packet begins,
    /// so nothing more comes out.
    [[nodiscard]] std::optional<QByteArray> next();

private:
    QByteArray _bytes;
    qsizetype _position = 0;
    bool _hasLostTrack = false;
};

} // namespace cardora
