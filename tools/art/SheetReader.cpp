/*
 * Turns art files into sheets of pictures, font files and timelines. The constructor loads the kit
 * into a library; read() copies that library and has load() add the folder's parts and then the
 * sheet, so a later file sees what earlier ones defined and the kit stays unchanged. After load()
 * has worked out the templates, addElement() sorts the root's children by element name. Pictures
 * carry closures that paint them once a size is asked for.
 */
#include "art/SheetReader.h"

#include "art/BitmapFont.h"
#include "art/Directives.h"
#include "art/KeyFrames.h"
#include "art/Raster.h"
#include "pipeline/Files.h"

namespace cardora::assets {
namespace {

const QString ART_FOLDER = "art";
const QString KIT_FOLDER = "art/kit/";
const QString EXAMPLES = "art/examples.svg";
const QString FOLDER_PARTS = "/parts.svg";

/// An element that names an atlas or a folder takes neither from the sheet.
Destination destinationOf(Node element) {
    // The owner supplies both values: with a folder on the element and an atlas on the sheet, the
    // sheet's atlas is not looked at.
    const Node owner = has(element, "atlas") || has(element, "folder") ? element : element.parent();
    if (!has(owner, "atlas") && !has(owner, "folder")) {
        throw BuildError("neither it nor the sheet names an atlas or a folder");
    }
    return {attribute(owner, "folder", STARTUP_FOLDER), attribute(owner, "atlas")};
}

void addPicture(Sheet& sheet, Node element, const QString& source, const Definitions& definitions) {
    const QSizeF size = sizeOf(element);
    // Composing rewrites effect attributes in the element itself, so it happens once, before the
    // loop. A second pass would meet references to effects that it has no definitions for.
    const QByteArray svg = SvgComposer::compose(element, size, definitions);
    QStringList names = wordsOf(attribute(element, "id"));
    // A name with a blank in it cannot be one of the id's words.
    if (has(element, "name"))
        names.append(attribute(element, "name"));
    // With id="coin gem" and name="Gold coin" this makes three pictures that share one SVG.
    for (const QString& id : names) {
        const auto paint = [svg, place = source + ": " + id](QSize pixels) {
            return within(place, [&] { return renderSvg(svg, pixels); });
        };
        sheet.pictures.push_back({id, source, destinationOf(element), size,
                                  attribute(element, "format", "png"), svg, paint,
                                  element.attribute("twin").as_bool()});
    }
}

void addFont(Sheet& sheet, Node element, const QString& source) {
    // Both closures below hold the font, which therefore lives until the last of them is gone.
    const auto font = std::make_shared<const BitmapFont>(element);
    const QByteArray recipe = compactXml(element);
    const QSizeF size = QSizeF(font->sheetSize()) / PICTURE_SCALE;
    const auto paint = [font](QSize pixels) {
        return font->paint().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    sheet.pictures.push_back(
        {attribute(element, "id"), source, destinationOf(element), size, "png", recipe, paint});
    sheet.files.push_back(
        {requiredAttribute(element, "file"), recipe, [font] { return font->description(); }});
}

void addElement(Sheet& sheet, Node element, const QString& source, const Definitions& definitions) {
    const QString kind = nameOf(element);
    if (kind == "picture") {
        addPicture(sheet, element, source, definitions);
    } else if (kind == "font") {
        addFont(sheet, element, source);
    } else if (kind == "timeline") {
        const Destination bundle = destinationOf(element);
        sheet.timelines.push_back(
            {attribute(element, "id", bundle.atlas), source, bundle, timelineJson(element)});
    } else if (kind != "defs") {
        throw BuildError("<" + kind + "> stands outside a picture");
    }
}

} // namespace

SheetReader::SheetReader(const QDir& sources) : _sources(sources) {
    for (const QString& path : findFiles(_sources, KIT_FOLDER, "*.svg")) {
        load(path, _kit);
    }
}

QStringList SheetReader::sheetPaths() const {
    QStringList paths = findFiles(_sources, ART_FOLDER, "*.svg");
    // The slash in the suffix keeps a sheet such as art/spareparts.svg in the list, while
    // art/cards/parts.svg drops out.
    paths.removeIf(
        [](const QString& path) { return path.startsWith(KIT_FOLDER) || path.endsWith(FOLDER_PARTS); });
    paths.removeOne(EXAMPLES);
    return paths;
}

Sheet SheetReader::read(const QString& path) const {
    // Nodes in the copy stay valid because it shares the documents they point into.
    Library library = _kit;
    if (const QString folderParts = QFileInfo(path).path() + FOLDER_PARTS; _sources.exists(folderParts)) {
        load(folderParts, library);
    }
    Sheet sheet;
    for (const Node element : load(path, library).children()) {
        within(path + ": " + attribute(element, "id", nameOf(element)),
               [&] { addElement(sheet, element, path, library.definitions); });
    }
    return sheet;
}

// Parts are kept as written and point into the source document, while definitions point into the
// expanded one, so the library has to keep both documents alive.
Node SheetReader::load(const QString& path, Library& library) const {
    return within(path, [&] {
        const Node source =
            library.documents.emplace_back(loadXml(_sources.filePath(path)))->document_element();
        const Document expanded = library.documents.emplace_back(std::make_shared<pugi::xml_document>());
        // The root's attributes are worked out before the file's own variables exist, so they can
        // use just those of files loaded earlier.
        const Node root = Expander::copyElement(source, library.scope, *expanded);

        Expander expander(library.parts);
        addArtDirectives(expander);
        // Learning the parts first lets an element use a part that the file defines further down.
        expander.addParts(source);
        expander.expandChildren(source, library.scope, root);

        library.parts = expander.parts();
        for (const Node defs : root.children("defs")) {
            for (const Node definition : defs.children()) {
                // A later definition replaces an earlier one with the same id, so a sheet can
                // override the kit.
                library.definitions.insert(requiredAttribute(definition, "id"), definition);
            }
        }
        return root;
    });
}

} // namespace cardora::assets
