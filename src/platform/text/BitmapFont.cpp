/*
 * Builds a font's measures, glyph table and kerning table from its description, and keeps usable
 * fonts in one registry by name. The tables are filled in the constructor and only read
 * afterwards. Text layouts divide by the font's size and use its glyphs unchecked, which is why
 * `add` turns down a size of 0 and `covers` exists.
 */
#include "platform/text/BitmapFont.h"

#include "platform/core/Faults.h"
#include "platform/core/Immortal.h"
#include "platform/core/Xml.h"

#include <algorithm>

namespace cardora {

namespace {

QHash<QString, Ref<const BitmapFont>>& registry() {
    static Immortal<QHash<QString, Ref<const BitmapFont>>> fonts;
    return *fonts;
}

// Text that is no number counts as 0.
double number(const Xml& element, const char* name) {
    return element.attribute(name).toDouble();
}

BitmapFont::Glyph glyphOf(const Xml& element) {
    const QRectF area(number(element, "x"), number(element, "y"), number(element, "width"),
                      number(element, "height"));
    return {
        area.toRect(), {number(element, "xoffset"), number(element, "yoffset")}, number(element, "xadvance")};
}

} // namespace

// The size may be given as negative, and only its amount counts: -32 becomes 32. The description
// is read here and not kept.
BitmapFont::BitmapFont(const QImage& sheet, const Xml& description)
    : _sheet(sheet.convertToFormat(QImage::Format_Alpha8)),
      _face(description.child("info").attribute("face")),
      _weight(description.child("info").attribute("weight", "400").toInt()),
      _size(std::abs(number(description.child("info"), "size"))),
      _lineHeight(number(description.child("common"), "lineHeight")),
      _base(number(description.child("common"), "base")) {
    for (const Xml& element : description.child("chars").children("char"))
        _glyphs.insert(element.attribute("id").toUInt(), glyphOf(element));
    for (const Xml& element : description.child("kernings").children("kerning")) {
        // The order within a pair matters: the amount for A before V says nothing about V before
        // A.
        const std::pair pair(element.attribute("first").toUInt(), element.attribute("second").toUInt());
        _kernings.insert(pair, number(element, "amount"));
    }
}

void BitmapFont::add(const QString& name, Ref<const BitmapFont> font) {
    if (font->_sheet.isNull() || font->_glyphs.isEmpty() || font->_size == 0)
        Faults::report("unusable bitmap font: " + name);
    else
        registry().insert(name, std::move(font));
}

Ref<const BitmapFont> BitmapFont::find(const QString& name) {
    return registry().value(name);
}

// The pointer leads into the font's own table, so it must not outlive the font.
const BitmapFont::Glyph* BitmapFont::glyph(QChar character) const {
    const auto found = _glyphs.constFind(character.unicode());
    return found == _glyphs.constEnd() ? nullptr : &*found;
}

// A pair without an entry gives 0.
double BitmapFont::kerning(QChar first, QChar second) const {
    return _kernings.value({first.unicode(), second.unicode()});
}

// A line break needs no glyph, as it is never drawn. The check goes by UTF-16 units, so a
// character beyond U+FFFF is looked up as its two surrogates.
bool BitmapFont::covers(const QString& text) const {
    return std::ranges::all_of(text,
                               [this](QChar character) { return character == '\n' || glyph(character); });
}

} // namespace cardora
