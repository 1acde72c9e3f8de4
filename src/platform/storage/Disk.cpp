/*
 * Reads and writes whole files, with writes going to a temporary file that replaces the target on
 * commit.
 */
#include "platform/storage/Disk.h"

#include <QDir>
#include <QSaveFile>

namespace cardora::Disk {

std::optional<QByteArray> read(const QString& fullPath) {
    QFile file(fullPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    auto content = file.readAll();
    // Tells a failed read from an empty file, which gives empty content.
    return file.error() == QFile::NoError ? std::optional(std::move(content)) : std::nullopt;
}

bool write(const QString& fullPath, const QByteArray& content, Access access) {
    QSaveFile file(fullPath);
    if (!QDir().mkpath(QFileInfo(fullPath).path()) || !file.open(QIODevice::WriteOnly))
        return false;
    // Access is narrowed before any content is written.
    if (access == Access::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    // A short write skips the commit, and the old file stays.
    return file.write(content) == content.size() && file.commit();
}

} // namespace cardora::Disk
