/*
 * Turns the contents of the art sheets into build jobs. Each sheet is read and sorted into loose
 * files and atlases, and only when all are in does each atlas yield its picture files, an index
 * and, where it has timelines, a bundle. Pictures are painted when a job runs, whereas the index
 * and the bundle are written at once.
 */
#include "art/ArtJobs.h"

#include "art/Raster.h"
#include "art/SheetReader.h"
#include "art/ShelfPacker.h"
#include "pipeline/Names.h"

#include <QJsonDocument>
#include <QPainter>

#include <map>

namespace cardora::assets {
namespace {

/// The atlases of this folder keep all their pictures in one file.
const QString PACKED_FOLDER = "eff_frame";
constexpr int PACKED_WIDTH = 2048;
constexpr int PACKED_GAP = 2;

// The order of the pictures is also their order in the index and, in a packed file, the order in
// which they are placed.
struct Atlas {
    Destination destination;
    std::vector<Picture> pictures;
    QJsonObject timelines;
};

// The picture is captured by value because the job may run after the sheet it came from is gone.
Job pictureJob(const QString& path, const Picture& picture) {
    return {path, picture.recipe,
            [picture] { return encodeImage(picture.paint(picture.pixelSize()), picture.format); }};
}

// Width and height are the picture's nominal size, while files are painted at pixelSize. The entry
// is returned so that a packed atlas can add the region.
Node addEntry(Node index, const Picture& picture, const QString& file) {
    const Node entry = index.append_child("picture");
    setAttribute(entry, "name", picture.id);
    setAttribute(entry, "file", file);
    setAttribute(entry, "width", picture.size.width());
    setAttribute(entry, "height", picture.size.height());
    return entry;
}

void addSeparateFiles(Jobs& jobs, const Atlas& atlas, Node index) {
    for (const Picture& picture : atlas.pictures) {
        const QString file = atlas.destination.atlas + "/" + picture.id + "." + picture.format;
        addEntry(index, picture, file);
        jobs.push_back(pictureJob(atlas.destination.folder + "/" + file, picture));
    }
}

// Pictures and cells belong together by index, so both lists need the same length and order.
QImage paintPacked(const std::vector<Picture>& pictures, const std::vector<QRect>& cells, QSize size) {
    QImage image = blankImage(size);
    QPainter painter(&image);
    for (size_t i = 0; i < pictures.size(); ++i) {
        painter.drawImage(cells[i].topLeft(), pictures[i].paint(cells[i].size()));
    }
    return image;
}

void addPackedFile(Jobs& jobs, const Atlas& atlas, Node index) {
    ShelfPacker packer(PACKED_WIDTH, PACKED_GAP);
    std::vector<QRect> cells;
    QByteArray recipe;
    for (const Picture& picture : atlas.pictures) {
        // A copy, not a reference, since adding the next cell may move the whole list.
        const QRect cell = cells.emplace_back(packer.place(picture.pixelSize()));
        // All entries name the same file, and the region, in pixels, tells them apart.
        setAttribute(addEntry(index, picture, atlas.destination.atlas + ".png"), "region",
                     QString("%1 %2 %3 %4").arg(cell.x()).arg(cell.y()).arg(cell.width()).arg(cell.height()));
        recipe += picture.recipe;
    }
    // The packer's size is taken after the last picture is placed, since it is only then final.
    // The pictures and cells are copied, as this function has returned when the job runs.
    const auto make = [pictures = atlas.pictures, cells, size = packer.size()] {
        return encodeImage(paintPacked(pictures, cells, size), "png");
    };
    jobs.push_back({atlas.destination.stem() + ".png", recipe, make});
}

void addAtlas(Jobs& jobs, const Atlas& atlas) {
    pugi::xml_document document;
    const Node index = document.append_child("atlas");
    if (atlas.destination.folder == PACKED_FOLDER) {
        addPackedFile(jobs, atlas, index);
    } else {
        addSeparateFiles(jobs, atlas, index);
    }
    // The document is turned into text here, so the entries have to be in place by now.
    jobs.push_back(Job::ofContent(atlas.destination.stem() + ".xml", indentedXml(document)));
    if (!atlas.timelines.isEmpty()) {
        const QJsonDocument bundle(QJsonObject{{"timelines", atlas.timelines}});
        jobs.push_back(
            Job::ofContent(atlas.destination.stem() + ".json", bundle.toJson(QJsonDocument::Compact)));
    }
}

/// The start-up atlases answer for each other in the game, so they share their names.
QString nameSpaceOf(const Picture& picture) {
    const Destination& destination = picture.destination;
    // A twin claims its name only within its own atlas, so it can bear the name of a picture in
    // another start-up atlas.
    return destination.folder == STARTUP_FOLDER && !picture.isTwin ? destination.folder : destination.stem();
}

/// Sorts the contents of sheets into their atlases.
class Collection {
public:
    void add(const Sheet& sheet) {
        _jobs.insert(_jobs.end(), sheet.files.begin(), sheet.files.end());
        for (const Picture& picture : sheet.pictures) {
            add(picture);
        }
        for (const Timeline& timeline : sheet.timelines) {
            // QJsonObject::insert would silently overwrite a timeline of the same name, so the
            // name is claimed first.
            _timelineNames.claim(timeline.destination.stem(), timeline.name, timeline.source);
            atlasAt(timeline.destination).timelines.insert(timeline.name, timeline.json);
        }
    }

    [[nodiscard]] Jobs jobs() const {
        Jobs jobs = _jobs;
        // The map is sorted by stem, so the atlases come out in the same order however the sheets
        // were read.
        for (const auto& [stem, atlas] : _atlases) {
            addAtlas(jobs, atlas);
        }
        return jobs;
    }

private:
    void add(const Picture& picture) {
        const Destination& destination = picture.destination;
        _pictureNames.claim(nameSpaceOf(picture), picture.id, picture.source);
        // A picture without an atlas becomes a file of its own and appears in no index.
        if (destination.atlas.isEmpty()) {
            _jobs.push_back(
                pictureJob(destination.folder + "/" + picture.id + "." + picture.format, picture));
        } else {
            atlasAt(destination).pictures.push_back(picture);
        }
    }

    Atlas& atlasAt(const Destination& destination) {
        // Adds an atlas only at its first mention; later sheets extend it. Map entries do not
        // move, so the reference stays valid while others are added.
        return _atlases.try_emplace(destination.stem(), Atlas{destination, {}, {}}).first->second;
    }

    Jobs _jobs;
    std::map<QString, Atlas> _atlases;
    Names _pictureNames;
    Names _timelineNames;
};

} // namespace

Jobs artJobs(const QDir& sources) {
    const SheetReader reader(sources);
    Collection collection;
    for (const QString& path : reader.sheetPaths()) {
        collection.add(reader.read(path));
    }
    // An atlas may draw on several sheets, so its jobs can be made only after the last one is
    // read.
    return collection.jobs();
}

} // namespace cardora::assets
