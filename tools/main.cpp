/*
 * Runs the four commands of the asset tool. run() picks a command by its name and argument count
 * and prints the usage text when none fits. The commands report trouble by throwing, which main()
 * turns into a message and a failing exit code. Graphics are started just where something may be
 * painted, and the application object then lives until the command is done.
 */
#include "art/ContactSheet.h"
#include "art/Raster.h"
#include "art/SheetReader.h"
#include "pipeline/BuildError.h"
#include "pipeline/Builder.h"
#include "pipeline/Files.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QRegularExpression>

#include <iostream>

using namespace cardora::assets;

namespace {

constexpr auto USAGE = "usage: cardora-assets build SOURCES APP_DIR\n"
                       "       cardora-assets preview SOURCES SHEET OUTPUT.png [NAME_PATTERN [ZOOM]]\n"
                       "       cardora-assets collage OUTPUT.png SCREENSHOT...\n"
                       "       cardora-assets compare BEFORE_FOLDER AFTER_FOLDER\n";

constexpr QSizeF SCREEN(1280, 720);
constexpr double SCREENSHOT_ZOOM = 0.49;

/// Fonts need an application object, which takes longer to make than a build with nothing to do.
QGuiApplication startGraphics(int& argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so the variables
    // must be set before that. The offscreen plugin needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    // The braces construct the object directly in the caller, as it can be neither copied nor
    // moved. Qt keeps the reference to argc, hence the parameter is a reference all the way from
    // run().
    return {argc, argv};
}

void preview(const QStringList& arguments) {
    const QDir sources(arguments[2]);
    // The sheet is given relative to the working directory, but the reader looks it up from the
    // sources: with the sources in assets, assets/art/cards.svg becomes art/cards.svg.
    Sheet sheet =
        SheetReader(sources).read(sources.relativeFilePath(QFileInfo(arguments[3]).absoluteFilePath()));
    // A missing argument gives an empty pattern, which matches every id. The pattern is not
    // anchored, so "card" also keeps "card-back".
    const QRegularExpression wanted(arguments.value(5));
    std::erase_if(sheet.pictures, [&](const Picture& picture) { return !picture.id.contains(wanted); });
    const double zoom = arguments.size() > 6 ? toNumber(arguments[6]) : PICTURE_SCALE;
    writeFile(arguments[4], encodeImage(contactSheet(sheet.pictures, zoom), "png"));
}

void collage(const QStringList& arguments) {
    std::vector<Picture> pictures;
    // The first three arguments are the program, the command and the output file.
    for (const QString& path : arguments.sliced(3)) {
        const QImage shot = QImage::fromData(readFile(path));
        if (shot.isNull()) {
            throw BuildError(path + " is no picture");
        }
        // A shot of another shape keeps its proportions: 1000 by 1000 fitted into 1280 by 720
        // becomes 720 by 720.
        const auto paint = [shot](QSize size) {
            return shot.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        };
        pictures.push_back({.id = QFileInfo(path).completeBaseName(), .size = SCREEN, .paint = paint});
    }
    writeFile(arguments[2], encodeImage(contactSheet(pictures, SCREENSHOT_ZOOM), "png"));
}

/// The pixels in which two screenshots differ, and the rectangle round them.
struct Difference {
    qsizetype pixels = 0;
    QRect where;
};

// Both images must have the same size and 32-bit pixels; compare() checks the one and readShot()
// sees to the other.
Difference differenceOf(const QImage& before, const QImage& after) {
    Difference difference;
    for (int y = 0; y < before.height(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* is = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x) {
            if (was[x] != is[x]) {
                ++difference.pixels;
                // Uniting with the initial null rectangle gives the pixel itself. Differences at
                // (2, 3) and (5, 4) make a rectangle 4 wide and 2 high at (2, 3).
                difference.where |= QRect(x, y, 1, 1);
            }
        }
    }
    return difference;
}

QImage readShot(const QString& path) {
    return QImage::fromData(readFile(path)).convertToFormat(QImage::Format_ARGB32);
}

/// Names each screenshot that is not in both folders, or not the same to the pixel in both, and says whether
/// all are.
bool compare(const QStringList& arguments) {
    const QDir before(arguments[2]);
    const QDir after(arguments[3]);
    // Names are relative to the folder, so shots in equal subfolders pair up. They are sorted
    // because a directory is listed in no fixed order.
    const auto shotsIn = [](const QDir& folder) {
        QStringList shots;
        for (QDirIterator found(folder.path(), {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
             found.hasNext();)
            shots.append(folder.relativeFilePath(found.next()));
        shots.sort();
        return shots;
    };
    const QStringList was = shotsIn(before);
    const QStringList is = shotsIn(after);
    int differing = 0;
    for (const QString& name : was) {
        if (!is.contains(name)) {
            std::cout << name.toStdString() << ": only before\n";
            ++differing;
            continue;
        }
        const QImage one = readShot(before.filePath(name));
        const QImage other = readShot(after.filePath(name));
        // Images of different sizes must not reach differenceOf(), which reads both by the
        // measures of the first.
        if (one.size() != other.size()) {
            std::cout << name.toStdString() << ": another size\n";
            ++differing;
        } else if (const Difference difference = differenceOf(one, other); difference.pixels > 0) {
            const QRect& where = difference.where;
            std::cout << name.toStdString() << ": " << difference.pixels << " pixels differ within "
                      << where.width() << "x" << where.height() << "+" << where.x() << "+" << where.y()
                      << "\n";
            ++differing;
        }
    }
    // Names in both folders were dealt with above, so a screenshot adds at most one to the count.
    for (const QString& name : is) {
        if (!was.contains(name)) {
            std::cout << name.toStdString() << ": only after\n";
            ++differing;
        }
    }
    std::cout << was.size() << " screenshots before, " << is.size() << " after, " << differing << " differ\n";
    return differing == 0;
}

int run(int argc, char** argv) {
    // The arguments are copied before Qt starts, since it removes the options it recognises from
    // argv.
    const QStringList arguments(argv, argv + argc);
    if (arguments.value(1) == "build" && arguments.size() == 4) {
        Builder builder(arguments[2], arguments[3]);
        if (!builder.isUpToDate()) {
            const QGuiApplication graphics = startGraphics(argc, argv);
            const int made = builder.build();
            std::cout << "Assets: made " << made << " files\n";
        }
        return EXIT_SUCCESS;
    }
    if (arguments.value(1) == "preview" && arguments.size() >= 5) {
        const QGuiApplication graphics = startGraphics(argc, argv);
        preview(arguments);
        return EXIT_SUCCESS;
    }
    if (arguments.value(1) == "collage" && arguments.size() >= 4) {
        const QGuiApplication graphics = startGraphics(argc, argv);
        collage(arguments);
        return EXIT_SUCCESS;
    }
    // The exit code tells a calling script whether the folders match. Reading and comparing images
    // needs no application object.
    if (arguments.value(1) == "compare" && arguments.size() == 4)
        return compare(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
    std::cerr << USAGE;
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
