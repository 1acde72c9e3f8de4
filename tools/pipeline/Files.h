#pragma once

#include <QByteArray>
#include <QDir>
#include <QStringList>

namespace cardora::assets {

[[nodiscard]] QByteArray readFile(const QString& path);

/// Writes the file atomically, making its folder first.
void writeFile(const QString& path, const QByteArray& content);

/// The files below `folder` of `root` that match `pattern`, sorted, as paths relative to `root`.
[[nodiscard]] QStringList findFiles(const QDir& root, const QString& folder, const QString& pattern);

} // namespace cardora::assets
