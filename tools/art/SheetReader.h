#pragma once

#include "art/Sheet.h"
#include "art/SvgComposer.h"
#include "markup/Expander.h"

#include <QDir>

namespace cardora::assets {

/// Reads art files. A sheet sees the parts, definitions and variables of the kit, of the "parts.svg"
/// in its own folder, and its own.
class SheetReader {
public:
    explicit SheetReader(const QDir& sources);

    /// The paths of the game's sheets, relative to the sources.
    [[nodiscard]] QStringList sheetPaths() const;
    [[nodiscard]] Sheet read(const QString& path) const;

private:
    /// What the files read so far have defined.
    struct Library {
        Expander::Parts parts;
        Definitions definitions;
        Scope scope;
        std::vector<Document> documents;
    };

    /// Adds the file to the library and returns its root with the templates worked out.
    Node load(const QString& path, Library& library) const;

    QDir _sources;
    Library _kit;
};

} // namespace cardora::assets
