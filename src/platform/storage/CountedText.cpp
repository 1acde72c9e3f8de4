/*
 * Writes and reads text with its length in front, reporting failure through the stream's status.
 * encode() and decode() wrap the stream functions and turn that status into an empty result.
 */
#include "platform/storage/CountedText.h"

#include <QDataStream>
#include <QIODevice>

#include <limits>

namespace cardora::CountedText {

std::optional<QByteArray> encode(const QString& text) {
    QByteArray bytes;
    QDataStream output(&bytes, QIODevice::WriteOnly);
    write(output, text);
    return output.status() == QDataStream::Ok ? std::optional(bytes) : std::nullopt;
}

std::optional<QString> decode(const QByteArray& bytes) {
    QDataStream input(bytes);
    const auto text = read(input);
    return input.status() == QDataStream::Ok ? std::optional(text) : std::nullopt;
}

void write(QDataStream& output, const QString& text) {
    const auto utf8 = text.toUtf8();
    // The limit counts UTF-8 bytes, not characters: 30000 letters of three bytes each make 90000
    // and fail, with nothing written.
    if (utf8.size() > std::numeric_limits<quint16>::max()) {
        output.setStatus(QDataStream::WriteFailed);
        return;
    }
    // "é" is stored as 00 02 C3 A9.
    output << quint16(utf8.size());
    output.writeRawData(utf8.constData(), int(utf8.size()));
}

QString read(QDataStream& input) {
    quint16 count = 0;
    input >> count;
    QByteArray utf8(count, '\0');
    // On short input the text is still returned, padded with zero bytes, so callers must check the
    // status.
    if (input.readRawData(utf8.data(), count) != count)
        input.setStatus(QDataStream::ReadPastEnd);
    return QString::fromUtf8(utf8.constData(), count);
}

} // namespace cardora::CountedText
