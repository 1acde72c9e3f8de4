/*
 * Builds a bitmap font from an installed font: one sheet with the glyphs in white and an XML
 * description of where each lies and how it is set. The constructor does the measuring and
 * packing, in that order, and throws when the family or a character is missing. Painting and
 * description then only read the same glyph list, which keeps the picture and its coordinates in
 * step.
 */
#include "art/BitmapFont.h"

#include "art/Raster.h"
#include "art/ShelfPacker.h"
#include "pipeline/BuildError.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>

namespace cardora::assets {
namespace {

// 341 times 3, so rounding a width within this limit up to a multiple of three cannot exceed it.
constexpr int SHEET_WIDTH = 1023;
/// Wide enough that no neighbour bleeds in when the sheet is drawn at a sixth of its size.
constexpr int GLYPH_GAP = 8;
/// Smaller corrections cannot be seen and would only slow the start.
constexpr int MIN_KERNING = 2;

/// A multiple of three pixels is a whole number of design pixels.
int wholeDesignPixels(int pixels) {
    // Rounds up: 100 gives 102 / 3 * 3 = 102, while 99 gives 101 / 3 * 3 = 99.
    return (pixels + 2) / 3 * 3;
}

QString charactersOf(Node element) {
    // The space is put in by hand, since splitting into words loses it and the ASCII range below
    // starts after it.
    QString characters = " " + wordsOf(textOf(element)).join("");
    if (element.attribute("ascii").as_bool()) {
        for (char character = '!'; character <= '~'; ++character) {
            characters += character;
        }
    }
    // std::unique drops only neighbouring duplicates, so equal characters have to be brought
    // together first.
    std::ranges::sort(characters);
    characters.truncate(std::unique(characters.begin(), characters.end()) - characters.begin());
    return characters;
}

/// The few capitals whose stacked marks would rise above the line give up a little of their height.
QPainterPath fitUnder(int ascent, const QPainterPath& outline) {
    // The baseline is at 0 and y grows downwards, so the top of a glyph is negative. With an
    // ascent of 40 and a height of 50 the factor is 39.99 / 50. The missing hundredth keeps a
    // rounding error from pushing the top past 40, which would cost a further row of pixels and
    // set the glyph above the line.
    const double height = -outline.boundingRect().top();
    return height > ascent ? QTransform::fromScale(1, (ascent - 0.01) / height).map(outline) : outline;
}

void setNumbers(Node node, std::initializer_list<std::pair<const char*, int>> numbers) {
    for (const auto& [name, number] : numbers) {
        node.append_attribute(name) = number;
    }
}

} // namespace

BitmapFont::BitmapFont(Node element)
    : _font(requiredAttribute(element, "family")),
      _base(qRound(toNumber(requiredAttribute(element, "base")))),
      _lineHeight(qRound(toNumber(requiredAttribute(element, "lineHeight")))) {
    _font.setPixelSize(qRound(toNumber(requiredAttribute(element, "size"))));
    _font.setWeight(static_cast<QFont::Weight>(qRound(numberAttribute(element, "weight", QFont::Normal))));
    _font.setHintingPreference(QFont::PreferNoHinting);
    // A family that is not installed would quietly be drawn in another one.
    if (QFontInfo(_font).family().compare(_font.family(), Qt::CaseInsensitive) != 0) {
        throw BuildError("the font '" + _font.family() + "' is not installed");
    }
    // The font has to be complete here, because outlines and advances are taken from it. The
    // packing in turn needs the bounds found by this call.
    readGlyphs(charactersOf(element));
    packGlyphs();
}

void BitmapFont::readGlyphs(const QString& characters) {
    const QRawFont face = QRawFont::fromFont(_font);
    const QFontMetricsF metrics(_font);
    // Goes through single UTF-16 units, so a character that needs a surrogate pair cannot be part
    // of the font.
    for (const QChar character : characters) {
        if (!face.supportsCharacter(character)) {
            throw BuildError(_font.family() + " has no '" + character + "'");
        }
        const quint32 index = face.glyphIndexesForString(character).front();
        const QPainterPath outline = fitUnder(_base, face.pathForGlyph(index));
        // Widens the outline to whole pixels, so that partly covered edge pixels have room in the
        // cell.
        const QRect bounds = outline.boundingRect().toAlignedRect();
        _glyphs.push_back({character, outline, bounds, metrics.horizontalAdvance(QString(character)), {}});
    }
}

void BitmapFont::packGlyphs() {
    // Glyphs of like height share a shelf and waste less space. The sort has to precede the
    // placing, and being stable it keeps equal heights in character order, so the same input gives
    // the same sheet.
    std::ranges::stable_sort(_glyphs, {}, [](const Glyph& glyph) { return glyph.bounds.height(); });
    ShelfPacker packer(SHEET_WIDTH, GLYPH_GAP);
    for (Glyph& glyph : _glyphs) {
        glyph.cell = packer.place(glyph.bounds.size());
    }
    _sheetSize = {wholeDesignPixels(packer.size().width()), wholeDesignPixels(packer.size().height())};
}

QImage BitmapFont::paint() const {
    QImage sheet = blankImage(_sheetSize);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Glyph& glyph : _glyphs) {
        // Moves the corner of the bounds onto the cell: with a left edge of -2 and a cell at 20
        // the shift is 22. The shift is whole, so the outline keeps its place within the pixel.
        QPainterPath outline = glyph.outline.translated(glyph.cell.topLeft() - glyph.bounds.topLeft());
        // Under the default rule, parts of an outline that overlap would cancel out and leave
        // holes.
        outline.setFillRule(Qt::WindingFill);
        painter.fillPath(outline, Qt::white);
    }
    return sheet;
}

QByteArray BitmapFont::description() const {
    pugi::xml_document document;
    Node font = document.append_child("font");
    const Node info = font.append_child("info");
    setAttribute(info, "face", _font.family());
    setAttribute(info, "size", _font.pixelSize());
    setAttribute(info, "weight", static_cast<int>(_font.weight()));
    setNumbers(font.append_child("common"), {{"lineHeight", _lineHeight},
                                             {"base", _base},
                                             {"scaleW", _sheetSize.width()},
                                             {"scaleH", _sheetSize.height()}});
    describeGlyphs(font.append_child("chars"));
    describeKernings(font.append_child("kernings"));
    return indentedXml(document);
}

void BitmapFont::describeGlyphs(Node chars) const {
    for (const Glyph& glyph : _glyphs) {
        // Offsets count from the top of the line: with a base of 40 and bounds starting at -30,
        // yoffset is 10. Cell and bounds have the same size, so the offsets fit the picture
        // unscaled.
        setNumbers(chars.append_child("char"), {{"id", glyph.character.unicode()},
                                                {"x", glyph.cell.x()},
                                                {"y", glyph.cell.y()},
                                                {"width", glyph.cell.width()},
                                                {"height", glyph.cell.height()},
                                                {"xoffset", glyph.bounds.x()},
                                                {"yoffset", _base + glyph.bounds.y()},
                                                {"xadvance", qRound(glyph.advance)}});
    }
}

void BitmapFont::describeKernings(Node kernings) const {
    const QFontMetricsF metrics(_font);
    for (const Glyph& first : _glyphs) {
        // The order within a pair matters, so both orders are measured. The printable ASCII
        // characters with the space alone make 95 * 95 = 9025 pairs.
        for (const Glyph& second : _glyphs) {
            const double together = metrics.horizontalAdvance(QString(first.character) + second.character);
            // What the pair's width differs from the sum of both advances is its kerning. A pair
            // 41.2 wide with advances of 22 and 21.5 gives -2.3, written as -2, whereas -1.4
            // rounds to -1 and is left out. Both sides have to be measured with the same font.
            const int amount = qRound(together - first.advance - second.advance);
            if (std::abs(amount) >= MIN_KERNING) {
                setNumbers(kernings.append_child("kerning"), {{"first", first.character.unicode()},
                                                              {"second", second.character.unicode()},
                                                              {"amount", amount}});
            }
        }
    }
}

} // namespace cardora::assets
