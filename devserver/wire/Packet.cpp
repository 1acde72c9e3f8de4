/*
 * Builds a frame from an eight-byte header and the body that the writers have filled.
 */
#include "devserver/wire/Packet.h"

namespace cardora::devserver {

namespace {
constexpr int VERSION = 1;
}

QByteArray Packet::bytes() const {
    return "ES" + fields().i16(_command).i16(VERSION).i16(_body.size()).body() + _body;
}

Packet& Packet::string(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // The count includes the closing zero: "abc" goes out as 4, then four bytes.
    i32(utf8.size() + 1);
    _body.append(utf8).append('\0');
    return *this;
}

Packet& Packet::append(const Packet& fields) {
    _body += fields._body;
    return *this;
}

Packet& Packet::integer(std::int64_t value, int width) {
    // Highest byte first: 0x1234 at width 2 becomes 0x12, 0x34.
    for (int byte = width - 1; byte >= 0; --byte) {
        _body.append(static_cast<char>(value >> (8 * byte)));
    }
    return *this;
}

} // namespace cardora::devserver
