/*
 * Hashes UTF-8 bytes; the hexadecimal digits are ASCII, so Latin-1 decodes them unchanged.
 */
#include "platform/core/Digest.h"

#include <QCryptographicHash>

namespace cardora {

QString md5(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace cardora
