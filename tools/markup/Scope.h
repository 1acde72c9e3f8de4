#pragma once

#include "pipeline/BuildError.h"

#include <QHash>
#include <QString>

namespace cardora::assets {

/// The variables that an element can see: its own, then those of everything around it.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : _outer(outer) {}

    void set(const QString& name, const QString& value) { _values.insert(name, value); }

    /// Null when there is no such variable.
    [[nodiscard]] const QString* find(const QString& name) const {
        for (const Scope* scope = this; scope != nullptr; scope = scope->_outer) {
            if (const auto found = scope->_values.constFind(name); found != scope->_values.cend()) {
                return &*found;
            }
        }
        return nullptr;
    }

    [[nodiscard]] QString value(const QString& name) const {
        if (const QString* found = find(name)) {
            return *found;
        }
        throw BuildError("unknown variable '" + name + "'");
    }

private:
    const Scope* _outer;
    QHash<QString, QString> _values;
};

} // namespace cardora::assets
