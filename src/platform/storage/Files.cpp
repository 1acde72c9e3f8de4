/*
 * Turns relative paths into full ones under two roots and does the file work on the result. A
 * caller's relative path goes through `inside`, which resolves links and gives nothing when the
 * result leaves its root. Lookups go on through `locate`, which tries the application directory
 * before application storage, while changes go through `inStorage` and so stay within storage. No
 * state is kept between calls.
 */
#include "platform/storage/Files.h"

#include "platform/storage/Disk.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace cardora::Files {

namespace {

// Follows links as far as the path exists. Empty when it runs into a link that leads nowhere.
QString realPath(const QString& fullPath) {
    const QFileInfo entry(fullPath);
    if (entry.exists() || entry.isSymLink())
        return entry.canonicalFilePath();
    // What does not exist yet is resolved through its nearest existing parent: with only /s on
    // disk, /s/a/b.txt resolves /s and then gets `a` and `b.txt` put back.
    const auto parent = realPath(entry.path());
    return parent.isEmpty() ? parent : QDir(parent).filePath(entry.fileName());
}

// Where the path leads from `root`; nothing unless that is strictly inside it.
std::optional<QString> inside(const QString& root, QString path) {
    // `replace` changes `path` itself, so the checks below see forward slashes only, and `a\..\b`
    // is turned down like `a/../b`.
    const auto segments = path.replace('\\', '/').split('/', Qt::SkipEmptyParts);
    if (path.startsWith('/') || path.contains(QChar::Null) || segments.contains(".."))
        return std::nullopt;
    const auto realRoot = realPath(root);
    const auto target = realPath(QDir::cleanPath(root + '/' + path));
    // The slash after the root keeps out a neighbour such as /s/storage2 beside /s/storage, and
    // the root itself, which an empty path leads to. An empty root must be turned down first, as
    // the prefix would then be a bare slash.
    if (realRoot.isEmpty() || !target.startsWith(realRoot + '/'))
        return std::nullopt;
    return target;
}

std::optional<QString> inStorage(const QString& path) {
    return inside(applicationStorageDirectory(), path);
}

bool removeEntry(const QString& fullPath) {
    const QFileInfo entry(fullPath);
    if (entry.isDir())
        return QDir(fullPath).removeRecursively();
    // An entry that does not exist counts as removed.
    return !entry.exists() || QFile::remove(fullPath);
}

} // namespace

QString applicationDirectory() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../app");
}

QString dataDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/cardora";
}

QString applicationStorageDirectory() {
    return dataDirectory() + "/storage";
}

QString configurationPath() {
    const auto named = qEnvironmentVariable("CARDORA_CONFIG");
    return named.isEmpty() ? applicationDirectory() + "/game-config.xml" : named;
}

std::optional<QByteArray> readConfiguration() {
    return Disk::read(configurationPath());
}

std::optional<QString> locate(const QString& path) {
    for (const auto& root : {applicationDirectory(), applicationStorageDirectory()}) {
        // A folder does not count, so a shipped folder does not hide a stored file of the same
        // path. A shipped file does hide it.
        if (auto target = inside(root, path); target && QFileInfo(*target).isFile())
            return target;
    }
    return std::nullopt;
}

bool exists(const QString& path) {
    return locate(path).has_value();
}

bool isShippedFolder(const QString& path) {
    const auto target = inside(applicationDirectory(), path);
    return target && QFileInfo(*target).isDir();
}

std::optional<QByteArray> read(const QString& path) {
    const auto target = locate(path);
    return target ? Disk::read(*target) : std::nullopt;
}

bool write(const QString& path, const QByteArray& content) {
    const auto target = inStorage(path);
    if (!target)
        return false;
    // A folder in the way goes with all it holds, since a file cannot take its place.
    if (QFileInfo(*target).isDir())
        removeEntry(*target);
    return Disk::write(*target, content);
}

void makeFoldersFor(const QString& path) {
    if (const auto target = inStorage(path))
        QDir().mkpath(QFileInfo(*target).path());
}

bool remove(const QString& path) {
    const auto target = inStorage(path);
    return target && removeEntry(*target);
}

// Takes the storage folder itself away too. Later paths still resolve, because `realPath` falls
// back on the parent.
bool emptyApplicationStorage() {
    return removeEntry(applicationStorageDirectory());
}

} // namespace cardora::Files
