#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The encrypted store's files, written beside the main thread in the order handed over: a write waits for
/// the disk to keep it, and a frame that saved a counter would otherwise stand still as long.
namespace cardora::StoreWrites {

/// A file's new content, or nothing for its removal.
using Content = std::optional<QByteArray>;

/// Hands the file's content over to be written after all that was handed before; of what waits for one file,
/// only the last is written.
void hand(const QString& fullPath, Content content);

/// What was handed over for the file and is not written yet; nothing when nothing waits for it.
[[nodiscard]] std::optional<Content> waiting(const QString& fullPath);

/// Returns once all that was handed over is written.
void settle();

} // namespace cardora::StoreWrites
