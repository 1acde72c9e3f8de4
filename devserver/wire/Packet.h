#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace cardora::devserver {

/// One frame of the socket protocol. The writers append big-endian fields to the body and chain.
class Packet {
public:
    static constexpr int HEADER_SIZE = 8;

    explicit Packet(int command, QByteArray body = {}) : _command(command), _body(std::move(body)) {}

    /// An empty body for fields that go inside another packet.
    [[nodiscard]] static Packet fields() { return Packet(0); }

    [[nodiscard]] int command() const { return _command; }
    [[nodiscard]] const QByteArray& body() const { return _body; }
    /// Header and body, as they travel.
    [[nodiscard]] QByteArray bytes() const;

    Packet& i8(std::int64_t value) { return integer(value, 1); }
    Packet& i16(std::int64_t value) { return integer(value, 2); }
    Packet& i32(std::int64_t value) { return integer(value, 4); }
    Packet& i64(std::int64_t value) { return integer(value, 8); }
    Packet& string(const QString& text);
    Packet& append(const Packet& fields);

private:
    Packet& integer(std::int64_t value, int width);

    int _command;
    QByteArray _body;
};

} // namespace cardora::devserver
