/*
 * Draws icons and emoji from installed fonts, the former as SVG path data and the latter as PNG
 * files. An icon's name is looked up in the style sheet of its package, and the outline of the
 * code found there is scaled into the caller's box. An emoji is first checked to be a single
 * picture of the emoji font, then painted and encoded. The icon codes and the finished emoji are
 * kept for the rest of the run.
 */
#include "art/Glyphs.h"

#include "art/Raster.h"
#include "markup/Xml.h"
#include "pipeline/BuildError.h"
#include "pipeline/Files.h"

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextLayout>

#include <mutex>

namespace cardora::assets {
namespace {

const QString ICON_PACKAGE = "/usr/share/fonts-materialdesignicons-webfont/";
constexpr int ICON_EM = 512;
constexpr int ICON_ASCENT = 448;

const QString EMOJI_FAMILY = "Noto Color Emoji";
/// The one size at which the font holds its bitmaps, and the square that they fit.
constexpr int EMOJI_PIXEL_SIZE = 109;
constexpr int EMOJI_SIDE = 136;

QHash<QString, char32_t> readIconCodes() {
    const QRegularExpression rule(R"re(\.mdi-([\w-]+):before \{\s*content: "\\(\w+)")re");
    const QString css = QString::fromUtf8(readFile(ICON_PACKAGE + "css/materialdesignicons.css"));
    QHash<QString, char32_t> codes;
    for (const QRegularExpressionMatch& match : rule.globalMatch(css)) {
        codes.insert(match.captured(1), match.captured(2).toUInt(nullptr, 16));
    }
    return codes;
}

QString pathData(const QPainterPath& path) {
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        // Each new subpath first closes the one before it, and the final "Z" closes the last. Qt
        // stores a curve as three elements, so the two after "C" only add their coordinates, set
        // off by a space.
        const char* command = element.isMoveTo()    ? (i == 0 ? "M" : "ZM")
                              : element.isLineTo()  ? "L"
                              : element.isCurveTo() ? "C"
                                                    : " ";
        data += command + toText(element.x) + " " + toText(element.y);
    }
    return data + "Z";
}

bool isOneEmoji(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Glyph 0 stands for a missing character, and another family means that Qt fell back to a
    // different font. The width limit of 1.5 × 136 = 204 pixels turns away two emoji side by side,
    // while a sequence that the font joins into one picture passes.
    return runs.size() == 1 && runs[0].rawFont().familyName() == EMOJI_FAMILY &&
           !runs[0].glyphIndexes().contains(0U) && layout.lineAt(0).naturalTextWidth() < 1.5 * EMOJI_SIDE;
}

QImage paintEmoji(const QString& emoji) {
    QFont font(EMOJI_FAMILY);
    font.setPixelSize(EMOJI_PIXEL_SIZE);
    if (!isOneEmoji(emoji, font)) {
        throw BuildError("'" + emoji + "' is not an emoji");
    }
    QImage image = blankImage({EMOJI_SIDE, EMOJI_SIDE});
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, emoji);
    return image;
}

} // namespace

QString iconPath(const QString& name, const QRectF& box) {
    static const QHash<QString, char32_t> CODES = readIconCodes();
    if (!CODES.contains(name)) {
        throw BuildError("unknown icon '" + name + "'");
    }
    const QRawFont font(ICON_PACKAGE + "fonts/materialdesignicons-webfont.ttf", ICON_EM,
                        QFont::PreferNoHinting);
    const char32_t code = CODES[name];
    const QPainterPath outline =
        font.pathForGlyph(font.glyphIndexesForString(QString::fromUcs4(&code, 1))[0]);
    // The transforms below apply from last to first: down by the ascent, since outlines start at
    // the base line, then scaled, then moved to the box. For a box of 60 at (70, 20), the
    // outline's origin goes to (0, 448), then (0, 52.5), then (70, 72.5).
    const double scale = box.width() / ICON_EM;
    return pathData(
        QTransform().translate(box.x(), box.y()).scale(scale, scale).translate(0, ICON_ASCENT).map(outline));
}

QByteArray emojiPng(const QString& emoji) {
    static std::mutex mutex;
    static QHash<QString, QByteArray> painted;
    // The lock is held while painting too, so threads that want the same emoji do not paint it
    // twice. Text that is refused throws before anything is stored.
    const std::scoped_lock lock(mutex);
    if (!painted.contains(emoji)) {
        painted.insert(emoji, encodeImage(paintEmoji(emoji), "png"));
    }
    return painted[emoji];
}

} // namespace cardora::assets
