#pragma once

#include "platform/core/Signal.h"
#include "platform/core/Value.h"

namespace cardora {

/// A record whose fields are read and written by name, and which reports every write.
class OpenRecord {
public:
    /// Takes over the members of a JSON object.
    explicit OpenRecord(Value fields = Value::object());

    /// The name of the field just written, also when its value stayed the same.
    Signal<QString> written;

    /// Absent for a field that the record lacks.
    [[nodiscard]] Value get(QAnyStringView field) const { return _fields[field]; }
    [[nodiscard]] bool has(QAnyStringView field) const { return _fields[field].exists(); }
    [[nodiscard]] const Value& fields() const { return _fields; }

    void set(const QString& field, Value value);

    /// Adds to a whole-number field; a missing one counts as 0.
    void add(const QString& field, qint64 amount);

private:
    Value _fields;
};

} // namespace cardora
