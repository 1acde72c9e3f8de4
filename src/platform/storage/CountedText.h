#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QDataStream;

/// Text as stored files hold it: a big-endian 16-bit byte count, then that many bytes of UTF-8.
namespace cardora::CountedText {

/// Nothing when the text is too long for its count.
[[nodiscard]] std::optional<QByteArray> encode(const QString& text);

/// Nothing when there are fewer bytes than the count promises.
[[nodiscard]] std::optional<QString> decode(const QByteArray& bytes);

/// As above, with a failure left in the stream's status.
void write(QDataStream& output, const QString& text);
[[nodiscard]] QString read(QDataStream& input);

} // namespace cardora::CountedText
