#pragma once

#include <QByteArray>
#include <QString>

namespace cardora {

/// Builds one packet: the header, and then the body's fields in the order written.
class PacketWriter {
public:
    explicit PacketWriter(int command);

    PacketWriter& writeInt8(int value);
    PacketWriter& writeInt16(int value);
    PacketWriter& writeInt32(int value);
    PacketWriter& writeInt64(qint64 value);

    /// A count that includes the closing zero, the text in UTF-8, and that zero.
    PacketWriter& writeString(const QString& text);

    /// Whether the header's length field can hold the body.
    [[nodiscard]] bool fitsFrame() const;
    [[nodiscard]] const QByteArray& bytes() const { return _bytes; }

private:
    template <class Integer>
    PacketWriter& write(Integer value);
    void writePackageHead(int command);
    void writeBodylenth();

    QByteArray _bytes;
};

} // namespace cardora
