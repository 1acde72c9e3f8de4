#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace cardora::assets {

/// What the last build left in the application directory.
struct Manifest {
    /// A digest of the names, sizes and dates of all sources; empty after a failed build.
    QByteArray sources;
    /// The digest of each file's recipe, by path.
    QMap<QString, QByteArray> files;

    /// Empty when the file is absent.
    [[nodiscard]] static Manifest load(const QString& path);
    void save(const QString& path) const;
};

} // namespace cardora::assets
