#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The game's files, by relative path: a shipped file of the read-only application directory when there is
/// one, else a file of application storage. A path that leads anywhere else is missing and cannot be written.
namespace cardora::Files {

[[nodiscard]] QString applicationDirectory();
[[nodiscard]] QString applicationStorageDirectory();

/// Where the game's own data lives; application storage is one folder of it.
[[nodiscard]] QString dataDirectory();

/// The shipped game-config.xml, or the file that CARDORA_CONFIG names.
[[nodiscard]] QString configurationPath();
[[nodiscard]] std::optional<QByteArray> readConfiguration();

/// The full path of an existing file.
[[nodiscard]] std::optional<QString> locate(const QString& path);
[[nodiscard]] bool exists(const QString& path);
[[nodiscard]] bool isShippedFolder(const QString& path);
[[nodiscard]] std::optional<QByteArray> read(const QString& path);

/// Replaces whatever stands at the path in application storage, all at once, and makes the folders above it.
bool write(const QString& path, const QByteArray& content);
void makeFoldersFor(const QString& path);

/// Removes a file or a whole folder of application storage. True when nothing is left there.
bool remove(const QString& path);
bool emptyApplicationStorage();

} // namespace cardora::Files
