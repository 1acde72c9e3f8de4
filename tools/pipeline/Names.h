#pragma once

#include "pipeline/BuildError.h"

#include <QHash>

namespace cardora::assets {

/// Remembers which file defined each name, and stops the build at a second definition.
class Names {
public:
    /// A name need only be unique within its `space`.
    void claim(const QString& space, const QString& name, const QString& file) {
        const std::pair key(space, name);
        if (_files.contains(key)) {
            throw BuildError(QString("%1: %2 is already defined in %3").arg(file, name, _files[key]));
        }
        _files.insert(key, file);
    }

private:
    QHash<std::pair<QString, QString>, QString> _files;
};

} // namespace cardora::assets
