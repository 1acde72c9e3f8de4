#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QDataStream;

namespace cardora {

/// Something that can be kept in an object file. It writes and reads its own fields, big-endian, and tells
/// of a failure through the stream's status.
class Record {
public:
    virtual ~Record() = default;

    /// Stored with the fields, so that a file is never read as another kind of record.
    [[nodiscard]] virtual QByteArray className() const = 0;
    virtual void writeExternal(QDataStream& output) const = 0;
    virtual void readExternal(QDataStream& input) = 0;

    /// The content of an object file; nothing when a field does not fit its form.
    [[nodiscard]] std::optional<QByteArray> serialize() const;

    /// False when the content is damaged or holds another kind of record.
    [[nodiscard]] bool deserialize(const QByteArray& content);
};

} // namespace cardora
