#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Whole files by their full path, for the platform's own use.
namespace cardora::Disk {

enum class Access { Usual, OwnerOnly };

[[nodiscard]] std::optional<QByteArray> read(const QString& fullPath);

/// Makes the folders above the file. A process that dies meanwhile leaves the old content or the new.
bool write(const QString& fullPath, const QByteArray& content, Access access = Access::Usual);

} // namespace cardora::Disk
