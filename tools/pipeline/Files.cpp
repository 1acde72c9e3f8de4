/*
 * Reads, writes and lists files for the build, raising a BuildError when one cannot be opened or
 * written.
 */
#include "pipeline/Files.h"

#include "pipeline/BuildError.h"

#include <QDirIterator>
#include <QFile>

#include <filesystem>

namespace cardora::assets {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw BuildError("cannot read " + path);
    }
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile draft(path + ".draft");
    // Buffered data may fail only at the flush, so that is checked before the draft replaces the
    // target. The draft lies in the target's own folder, which keeps the rename within one file
    // system.
    if (!draft.open(QIODevice::WriteOnly) || draft.write(content) != content.size() || !draft.flush()) {
        throw BuildError("cannot write " + path);
    }
    draft.close();
    std::filesystem::rename(draft.filesystemFileName(), path.toStdString());
}

QStringList findFiles(const QDir& root, const QString& folder, const QString& pattern) {
    QStringList paths;
    QDirIterator files(root.absoluteFilePath(folder), {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        paths.append(root.relativeFilePath(files.next()));
    }
    paths.sort();
    return paths;
}

} // namespace cardora::assets
