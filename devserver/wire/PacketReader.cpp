/*
 * Cuts whole packets off a byte stream and decodes their big-endian fields, checking each read
 * against the bytes left.
 */
#include "devserver/wire/PacketReader.h"

namespace cardora::devserver {

QString PacketReader::string() {
    const int count = i32();
    // An empty string still has its zero, so the least count is 1; this also keeps negative counts
    // from `take`.
    if (count < 1) {
        throw ProtocolError("a string without its closing zero");
    }
    return QString::fromUtf8(take(count).chopped(1));
}

std::uint64_t PacketReader::integer(int width) {
    std::uint64_t value = 0;
    for (const char byte : take(width)) {
        // Without the unsigned cast, a byte above 0x7F could sign-extend over the bytes already
        // read.
        value = value << 8 | static_cast<std::uint8_t>(byte);
    }
    return value;
}

QByteArrayView PacketReader::take(qsizetype count) {
    if (count > _body.size() - _position) {
        throw ProtocolError("a body that ends too early");
    }
    _position += count;
    return QByteArrayView(_body).sliced(_position - count, count);
}

std::optional<Packet> takePacket(QByteArray& stream) {
    if (stream.size() < Packet::HEADER_SIZE) {
        return std::nullopt;
    }
    PacketReader header(Packet(0, stream.sliced(2, Packet::HEADER_SIZE - 2)));
    const int command = header.u16();
    header.u16(); // the version
    const int length = header.i16();
    if (!stream.startsWith("ES") || command == 0 || length < 0) {
        throw ProtocolError("a bad header");
    }
    // The stream is left untouched until the body is whole, so the caller can add bytes and retry:
    // length 10 needs 18.
    if (stream.size() < Packet::HEADER_SIZE + length) {
        return std::nullopt;
    }
    Packet packet(command, stream.sliced(Packet::HEADER_SIZE, length));
    stream.remove(0, Packet::HEADER_SIZE + length);
    return packet;
}

} // namespace cardora::devserver
