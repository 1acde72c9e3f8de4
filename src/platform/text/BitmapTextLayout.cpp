/*
 * Sets text in a bitmap font: it measures, breaks into lines and paints. The constructor first
 * fills `_pens` with the running position of every character, so that the width of any stretch is
 * one subtraction; line breaking and painting both rest on that. To paint, each run of one format
 * is composed at the sheet's size, reduced and tinted, and drawn at its place on the line.
 */
#include "platform/text/BitmapTextLayout.h"

#include "platform/text/BitmapFont.h"
#include "platform/text/GlyphCover.h"

#include <QPainter>

#include <cmath>

namespace cardora {

namespace {

constexpr double UNDERLINE_DROP_PER_SIZE = 0.1;
constexpr double UNDERLINE_HEIGHT_PER_SIZE = 0.06;

void paintUnderline(QPainter& painter, const TextFormat& format, QPointF origin, double width) {
    const QPointF drop(0, std::round(format.size * UNDERLINE_DROP_PER_SIZE));
    const QSizeF size(width, std::max(1.0, std::round(format.size * UNDERLINE_HEIGHT_PER_SIZE)));
    painter.fillRect(QRectF(origin + drop, size), QColor(format.color));
}

} // namespace

// The font's measures are passed on as shares of its size. The base class is set up before
// `_font`, so `font` is still whole when they are read.
BitmapTextLayout::BitmapTextLayout(const StyledText& content, double wrapWidth, Ref<const BitmapFont> font)
    : TextLayout(content, {font->base() / font->size(), font->lineHeight() / font->size()}),
      _font(std::move(font)) {
    measureAdvances();
    int start = 0;
    for (const QStringView paragraph : QStringView(content.text()).split('\n')) {
        const int end = start + static_cast<int>(paragraph.size());
        breakParagraph(start, end, wrapWidth);
        // Steps over the line break: "a\n\nb" gives the paragraphs 0 to 1, 2 to 2 and 3 to 4.
        start = end + 1;
    }
}

void BitmapTextLayout::measureAdvances() {
    const QString& text = content().text();
    _pens.reserve(text.size() + 1);
    _pens.push_back(0);
    for (const auto& run : content().runs(0, content().length())) {
        const double scale = run.format.size / _font->size();
        for (int index = run.start; index < run.end; ++index) {
            const auto* glyph = _font->glyph(text[index]);
            const double kerning = index + 1 < run.end ? _font->kerning(text[index], text[index + 1]) : 0;
            // With a sheet size of 32 and a text size of 16, an advance of 20, kerning of -2 and
            // letter spacing of 1 make (20 - 2) * 0.5 + 1 = 10. Kerning stops at the run's end,
            // and a character without a glyph, such as a line break, takes no room.
            const double advance = glyph ? (glyph->advance + kerning) * scale + run.format.letterSpacing : 0;
            _pens.push_back(_pens.back() + advance);
        }
    }
}

void BitmapTextLayout::breakParagraph(int start, int end, double wrapWidth) {
    const QString& text = content().text();
    // Runs at least once, so that an empty paragraph still gets a line.
    do {
        const int lineEnd = endOfLine(start, end, wrapWidth);
        addLine(start, lineEnd, widthOf(start, lineEnd));
        start = lineEnd;
        // Spaces at a break belong to neither line, while those that open a paragraph stay.
        while (start < end && text[start] == ' ')
            ++start;
    } while (start < end);
}

// A line ends after its last whole word; a word too long for a line of its own is split.
int BitmapTextLayout::endOfLine(int start, int end, double wrapWidth) const {
    const QString& text = content().text();
    int wordEnd = start;
    // Starts at the second character, so a line holds at least one and `breakParagraph` moves on
    // however narrow the width. With characters 10 wide and a width of 35, "ab cd" ends at 2,
    // after its first word, and "abcdef" is split at 3.
    for (int index = start + 1; index < end; ++index) {
        if (text[index] == ' ' && text[index - 1] != ' ')
            wordEnd = index;
        if (widthOf(start, index + 1) > wrapWidth)
            return wordEnd > start ? wordEnd : index;
    }
    return end;
}

void BitmapTextLayout::paintLine(QPainter& painter, int index, QPointF origin) const {
    for (const auto& run : content().runs(line(index).start, line(index).end))
        paintRun(painter, run, origin + QPointF(std::round(widthOf(line(index).start, run.start)), 0));
}

// Glyphs are set at the sheet's size and reduced together by averaging, which keeps thin strokes and spacing
// even.
void BitmapTextLayout::paintRun(QPainter& painter, const StyledText::Run& run, QPointF origin) const {
    const double scale = run.format.size / _font->size();
    const double margin = overhang();
    const double width = widthOf(run.start, run.end);
    const QRectF box(0, -_font->base() * scale, width, _font->lineHeight() * scale);
    // The box is measured from the baseline; the margin leaves room for strokes that reach beyond
    // it.
    const QRect area = box.adjusted(-margin, -margin, margin, margin).toAlignedRect();
    // `compose` divides by the scale, so it must not be reached with 0.
    if (scale <= 0 || area.isEmpty())
        return;

    painter.drawImage(origin + area.topLeft(),
                      GlyphCover::tinted(compose(run, area), area.size(), run.format.color));
    if (run.format.underline)
        paintUnderline(painter, run.format, origin, width);
}

QImage BitmapTextLayout::compose(const StyledText::Run& run, const QRect& area) const {
    const double scale = run.format.size / _font->size();
    QImage cover = GlyphCover::clear(area.size() / scale);
    if (cover.isNull())
        return cover;

    // The line's top within the strip, in sheet pixels. With a base of 26, a scale of 0.5 and a
    // margin of 2, the area's top is -15, and 30 - 26 = 4 is that margin at the sheet's size.
    const double top = -area.top() / scale - _font->base();
    for (int index = run.start; index < run.end; ++index) {
        // Relies on the font having each character of the text. Line breaks do not get here, as
        // lines end before them.
        const auto& glyph = *_font->glyph(content().text()[index]);
        const QPointF pen((widthOf(run.start, index) - area.left()) / scale, top);
        if (!glyph.area.isEmpty())
            GlyphCover::add(cover, _font->sheet(), glyph.area, (pen + glyph.offset).toPoint());
    }
    return cover;
}

} // namespace cardora
