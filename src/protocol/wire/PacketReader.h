#pragma once

#include "domain/Card.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

namespace cardora {

class Value;

/// Thrown by a read that the packet cannot satisfy; the link then drops the packet.
class MalformedPacket : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the fields of one packet in order. A decoder reads all that it needs before it changes anything, so
/// that a malformed packet leaves no trace.
class PacketReader {
public:
    /// Takes a whole packet, header included.
    explicit PacketReader(QByteArray packet);

    [[nodiscard]] int command() const { return _command; }
    [[nodiscard]] qsizetype bytesLeft() const { return _packet.size() - _position; }

    int readInt8();
    int readInt16();
    int readUInt16();
    int readInt32();
    quint32 readUInt32();
    qint64 readInt64();

    /// Empty when its count is larger than the whole packet.
    QString readString();
    /// A string that must be whole: its count holds the closing zero, so one of 0 is malformed, as is one
    /// past the end.
    QString readWholeString();

    /// A string that holds JSON; absent when it does not parse.
    Value readJson();

    /// An amount, held within `MAX_CHIPS` either way so that sums of amounts cannot overflow.
    qint64 readChips();
    static constexpr qint64 MAX_CHIPS = qint64(1) << 53;

    /// A code that names no card reads as `NO_CARD`.
    Card readCard();

    template <std::size_t COUNT>
    std::array<Card, COUNT> readCards() {
        std::array<Card, COUNT> cards{};
        for (Card& card : cards)
            card = readCard();
        return cards;
    }

    /// A seat id, or `Seats::NONE`.
    int readSeat();
    int readSeatOrDealer();

    /// `count` items, or none for a count of 0 or less.
    template <class ReadItem>
    auto readList(int count, ReadItem readItem) {
        std::vector<std::invoke_result_t<ReadItem, PacketReader&>> items;
        for (int i = 0; i < count; ++i)
            items.push_back(std::invoke(readItem, *this));
        return items;
    }

private:
    QByteArrayView take(qsizetype count);
    quint64 readUnsigned(int width);
    int readSeatUpTo(int last);

    QByteArray _packet;
    qsizetype _position = 0;
    int _command = 0;
};

} // namespace cardora
