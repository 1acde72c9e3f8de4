/*
 * Reads one framed packet from front to back. The constructor takes the command and passes the
 * header; the reads then go through take, which moves the position and throws MalformedPacket when
 * the bytes run out.
 */
#include "protocol/wire/PacketReader.h"

#include "domain/room/Seats.h"
#include "platform/core/Value.h"
#include "protocol/wire/Frame.h"

#include <algorithm>

namespace cardora {

namespace {

QString textOf(QByteArrayView bytes) {
    return QString::fromUtf8(bytes.endsWith('\0') ? bytes.chopped(1) : bytes);
}

} // namespace

PacketReader::PacketReader(QByteArray packet) : _packet(std::move(packet)) {
    take(Frame::COMMAND_OFFSET);
    _command = readUInt16();
    // After the command the position is 4; this skips the version and the length, to the body at
    // 8.
    take(Frame::PKG_HEAD_LEN - _position);
}

int PacketReader::readInt8() {
    // The cast restores the sign: 0xFF becomes -1 and not 255.
    return qint8(readUnsigned(1));
}

int PacketReader::readInt16() {
    return qint16(readUnsigned(2));
}

int PacketReader::readUInt16() {
    return quint16(readUnsigned(2));
}

int PacketReader::readInt32() {
    return qint32(readUnsigned(4));
}

quint32 PacketReader::readUInt32() {
    return quint32(readUnsigned(4));
}

qint64 PacketReader::readInt64() {
    return qint64(readUnsigned(8));
}

QString PacketReader::readString() {
    const qsizetype count = readUInt32();
    // A length beyond the whole packet gives an empty string, with only the four length bytes
    // consumed. One that fits the packet but not the rest of it still throws in take.
    if (count > _packet.size())
        return {};
    return textOf(take(count));
}

QString PacketReader::readWholeString() {
    const qsizetype count = readUInt32();
    if (count == 0)
        throw MalformedPacket("a string without its closing zero");
    return textOf(take(count));
}

Value PacketReader::readJson() {
    return Value::parse(readString());
}

qint64 PacketReader::readChips() {
    return std::clamp(readInt64(), -MAX_CHIPS, MAX_CHIPS);
}

Card PacketReader::readCard() {
    const Card card = readInt16();
    return Cards::isValid(card) ? card : NO_CARD;
}

int PacketReader::readSeat() {
    return readSeatUpTo(Seats::COUNT - 1);
}

int PacketReader::readSeatOrDealer() {
    return readSeatUpTo(Seats::DEALER);
}

int PacketReader::readSeatUpTo(int last) {
    const int seatId = readInt8();
    if (seatId < Seats::NONE || seatId > last)
        throw MalformedPacket("no such seat");
    return seatId;
}

QByteArrayView PacketReader::take(qsizetype count) {
    if (count > bytesLeft())
        throw MalformedPacket("the body is too short");
    // A view into _packet, valid only as long as the reader's bytes are; textOf copies out of it.
    const QByteArrayView bytes = QByteArrayView(_packet).sliced(_position, count);
    _position += count;
    return bytes;
}

quint64 PacketReader::readUnsigned(int width) {
    quint64 value = 0;
    // The first byte weighs most: 0x01 0x02 gives 1 << 8 | 2, which is 258.
    for (const char byte : take(width))
        value = value << 8 | quint8(byte);
    return value;
}

} // namespace cardora
