/*
 * Stores and fetches photo bytes by name, either as files in a folder or in a map within the
 * world's state. Both functions choose through isKeptInMemory, so a photo is looked for where it
 * was put.
 */
#include "devserver/features/PhotoFiles.h"

#include "devserver/world/World.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <map>

namespace cardora::devserver {

namespace {

/// Beside the world's file.
constexpr auto FOLDER = "photos";
constexpr auto EXTENSION = ".jpg";

/// The photos of a world that is kept in memory.
struct PhotosInMemory {
    static constexpr std::string_view NOT_KEPT_BECAUSE = "a world kept in memory ends with the servers";

    std::map<QString, QByteArray> bytes;
};

QString folderOf(const World& world) {
    return QFileInfo(world.settings.worldFile).dir().filePath(FOLDER);
}

QString pathOf(const World& world, const QString& name) {
    return QDir(folderOf(world)).filePath(name + EXTENSION);
}

bool isKeptInMemory(const World& world) {
    return world.settings.worldFile.isEmpty();
}

} // namespace

bool keepPhotoFile(World& world, const QString& name, const QByteArray& bytes) {
    if (isKeptInMemory(world)) {
        world.state.get<PhotosInMemory>().bytes[name] = bytes;
        return true;
    }
    if (!QDir().mkpath(folderOf(world)))
        return false;
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed or
    // short write leaves an earlier photo of that name whole and no partial one behind.
    QSaveFile file(pathOf(world, name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

std::optional<QByteArray> photoFile(World& world, const QString& name) {
    if (isKeptInMemory(world)) {
        const auto& bytes = world.state.get<PhotosInMemory>().bytes;
        const auto found = bytes.find(name);
        // Hands out a copy, so the caller's bytes do not depend on the map.
        return found == bytes.end() ? std::nullopt : std::optional(found->second);
    }
    QFile file(pathOf(world, name));
    // A missing file and one that cannot be opened both count as no photo.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace cardora::devserver
