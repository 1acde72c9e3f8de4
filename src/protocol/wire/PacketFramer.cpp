/*
 * Collects arriving bytes and cuts whole packets from their front. append adds bytes and next
 * takes off one packet at a time; a bad header stops both for good.
 */
#include "protocol/wire/PacketFramer.h"

#include "protocol/wire/Frame.h"

namespace cardora {

namespace {

// The casts to quint8 keep a byte above 127 from spreading its sign: 0x01 0x90 gives 400.
quint16 fieldAt(QByteArrayView header, int offset) {
    return quint16(quint8(header[offset]) << 8 | quint8(header[offset + 1]));
}

/// Nothing for a bad header. The version is not tested.
std::optional<int> bodyLength(QByteArrayView header) {
    const auto length = qint16(fieldAt(header, Frame::LENGTH_OFFSET));
    if (!header.startsWith(Frame::MAGIC) || fieldAt(header, Frame::COMMAND_OFFSET) == 0 || length < 0)
        return std::nullopt;
    return length;
}

} // namespace

void PacketFramer::append(const QByteArray& bytes) {
    if (_hasLostTrack)
        return;
    _bytes.remove(0, std::exchange(_position, 0));
    _bytes.append(bytes);
}

std::optional<QByteArray> PacketFramer::next() {
    const QByteArrayView held = QByteArrayView(_bytes).sliced(_position);
    if (held.size() < Frame::PKG_HEAD_LEN)
        return std::nullopt;

    const auto length = bodyLength(held);
    _hasLostTrack = !length;
    // A body length of 4 needs 12 bytes; with fewer, the position stays and the same header is
    // read again after the next append.
    if (!length || held.size() < Frame::PKG_HEAD_LEN + *length)
        return std::nullopt;

    const QByteArrayView packet = held.first(Frame::PKG_HEAD_LEN + *length);
    _position += packet.size();
    return packet.toByteArray();
}

} // namespace cardora
