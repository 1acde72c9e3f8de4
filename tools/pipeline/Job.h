#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace cardora::assets {

/// One file of the application directory and the way to make it.
struct Job {
    QString path;
    /// Everything that the content depends on. The file is made again only when this changes.
    QByteArray recipe;
    /// Called on a worker thread.
    std::function<QByteArray()> make;

    /// A file whose content is already known.
    [[nodiscard]] static Job ofContent(const QString& path, const QByteArray& content) {
        return {path, content, [content] { return content; }};
    }
};

using Jobs = std::vector<Job>;

} // namespace cardora::assets
