#pragma once

#include "devserver/wire/Packet.h"

#include <optional>
#include <stdexcept>

namespace cardora::devserver {

/// Bytes that break the protocol. It ends the connection that sent them.
class ProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the fields of a packet's body in order, and throws `ProtocolError` past its end.
class PacketReader {
public:
    explicit PacketReader(const Packet& packet) : _body(packet.body()) {}

    [[nodiscard]] bool atEnd() const { return _position == _body.size(); }

    int i8() { return static_cast<std::int8_t>(integer(1)); }
    int i16() { return static_cast<std::int16_t>(integer(2)); }
    int u16() { return static_cast<std::uint16_t>(integer(2)); }
    int i32() { return static_cast<std::int32_t>(integer(4)); }
    std::int64_t i64() { return static_cast<std::int64_t>(integer(8)); }
    QString string();

private:
    std::uint64_t integer(int width);
    QByteArrayView take(qsizetype count);

    QByteArray _body;
    qsizetype _position = 0;
};

/// Cuts the first packet off a stream once it is whole. Throws `ProtocolError` on a bad header.
[[nodiscard]] std::optional<Packet> takePacket(QByteArray& stream);

} // namespace cardora::devserver
