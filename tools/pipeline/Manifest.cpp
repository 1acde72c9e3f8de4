/*
 * Keeps the manifest as text: the source digest on the first line, then a line per file with its
 * digest, a space and its path.
 */
#include "pipeline/Manifest.h"

#include "pipeline/Files.h"

#include <QFile>

namespace cardora::assets {

Manifest Manifest::load(const QString& path) {
    Manifest manifest;
    if (!QFile::exists(path)) {
        return manifest;
    }
    QByteArrayList lines = readFile(path).split('\n');
    manifest.sources = lines.takeFirst();
    for (const QByteArray& line : lines) {
        // Cutting at the first space keeps later spaces in the path. The empty piece after the
        // final newline has none and is skipped.
        if (const qsizetype gap = line.indexOf(' '); gap > 0) {
            manifest.files.insert(QString::fromUtf8(line.mid(gap + 1)), line.left(gap));
        }
    }
    return manifest;
}

void Manifest::save(const QString& path) const {
    QByteArray text = sources + '\n';
    for (const auto& [file, digest] : files.asKeyValueRange()) {
        text += digest + ' ' + file.toUtf8() + '\n';
    }
    writeFile(path, text);
}

} // namespace cardora::assets
