#pragma once

#include <QString>

/// Standard Base64: padded, on one line. Texts go in and come out as UTF-8.
namespace cardora::Base64 {

[[nodiscard]] inline QString encodeByteArray(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

[[nodiscard]] inline QString encode(const QString& text) {
    return encodeByteArray(text.toUtf8());
}

[[nodiscard]] inline QByteArray decodeToByteArray(const QString& digits) {
    return QByteArray::fromBase64(digits.toLatin1());
}

[[nodiscard]] inline QString decode(const QString& digits) {
    return QString::fromUtf8(decodeToByteArray(digits));
}

} // namespace cardora::Base64
