/*
 * Serialises a packet in network byte order into one growing buffer. The constructor lays down the
 * header with a body length of 0, and the field writers then append and patch that length in
 * place. So bytes() is a complete packet after any call, and the calls chain.
 */
#include "protocol/wire/PacketWriter.h"

#include "protocol/ServerCommand.h"
#include "protocol/wire/Frame.h"

#include <array>
#include <limits>
#include <ranges>

namespace cardora {

namespace {

template <class Integer>
std::array<char, sizeof(Integer)> bigEndian(Integer value) {
    std::array<char, sizeof(Integer)> bytes{};
    // Filling from the last byte back puts the low byte last: 0x0102 becomes 01 02.
    for (char& byte : bytes | std::views::reverse) {
        byte = char(value & 0xFF);
        value = Integer(value >> 8);
    }
    return bytes;
}

} // namespace

PacketWriter::PacketWriter(int command) {
    writePackageHead(command);
}

PacketWriter& PacketWriter::writeInt8(int value) {
    return write(qint8(value));
}

PacketWriter& PacketWriter::writeInt16(int value) {
    return write(qint16(value));
}

PacketWriter& PacketWriter::writeInt32(int value) {
    return write(qint32(value));
}

PacketWriter& PacketWriter::writeInt64(qint64 value) {
    return write(value);
}

PacketWriter& PacketWriter::writeString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // "abc" is sent as the count 4, three bytes and a zero; an empty text as the count 1 and the
    // zero. The closing writeInt8 also brings the header's length up to date.
    writeInt32(int(utf8.size()) + 1);
    _bytes.append(utf8);
    return writeInt8(0);
}

bool PacketWriter::fitsFrame() const {
    // The length is a signed 16-bit field, so a body of 32767 bytes fits and one of 32768 would
    // wrap to a negative length.
    return _bytes.size() - Frame::PKG_HEAD_LEN <= std::numeric_limits<qint16>::max();
}

template <class Integer>
PacketWriter& PacketWriter::write(Integer value) {
    _bytes.append(bigEndian(value).data(), sizeof value);
    writeBodylenth();
    return *this;
}

void PacketWriter::writePackageHead(int command) {
    _bytes.append(Frame::MAGIC);
    for (const int field : {command, ServerCommand::VERSION, 0})
        _bytes.append(bigEndian(qint16(field)).data(), sizeof(qint16));
}

void PacketWriter::writeBodylenth() {
    const auto length = bigEndian(qint16(_bytes.size() - Frame::PKG_HEAD_LEN));
    std::ranges::copy(length, _bytes.begin() + Frame::LENGTH_OFFSET);
}

} // namespace cardora
