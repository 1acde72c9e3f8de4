#include "framework/model/OpenRecord.h"

namespace cardora {

OpenRecord::OpenRecord(Value fields) : _fields(std::move(fields)) {}

void OpenRecord::set(const QString& field, Value value) {
    _fields.set(field, std::move(value));
    written.emit(field);
}

void OpenRecord::add(const QString& field, qint64 amount) {
    // Unsigned, so that an absurd amount from a server wraps instead of overflowing.
    set(field, qint64(quint64(get(field).toLong()) + quint64(amount)));
}

} // namespace cardora
