#include "platform/storage/Record.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

namespace cardora {

namespace {

// An object file is the class name on a line of its own, a checksum of the fields, and the fields.
constexpr auto CHECKSUM = QCryptographicHash::Md5;

QByteArray envelope(const Record& record, QByteArrayView fields) {
    return record.className() + '\n' + QCryptographicHash::hash(fields, CHECKSUM);
}

} // namespace

std::optional<QByteArray> Record::serialize() const {
    QByteArray fields;
    QDataStream output(&fields, QIODevice::WriteOnly);
    writeExternal(output);
    if (output.status() != QDataStream::Ok)
        return std::nullopt;
    return envelope(*this, fields) + fields;
}

bool Record::deserialize(const QByteArray& content) {
    const auto fields = content.mid(envelope(*this, {}).size());
    if (!content.startsWith(envelope(*this, fields)))
        return false;
    QDataStream input(fields);
    readExternal(input);
    return input.status() == QDataStream::Ok;
}

} // namespace cardora
