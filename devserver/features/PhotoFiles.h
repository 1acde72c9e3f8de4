#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace cardora::devserver {

class World;

/// The bytes of the photos that players uploaded, under the names that the servers gave them: files in a
/// folder beside the world's file when the world is kept, so that a photo outlives a restart as its address
/// does, and in memory with a world kept there. A name is the servers' own, never the client's.
///
/// Writes them before the upload is answered; false when they could not be kept.
[[nodiscard]] bool keepPhotoFile(World& world, const QString& name, const QByteArray& bytes);
/// Nothing for a name whose bytes were never kept or are gone.
[[nodiscard]] std::optional<QByteArray> photoFile(World& world, const QString& name);

} // namespace cardora::devserver
