#include "platform/text/BitmapTextLayout.h"

#include "platform/display/Bitmaps.h"
#include "platform/text/BitmapFont.h"

#include <QPainter>

#include <cmath>
#include <span>

namespace cardora {

namespace {

constexpr double UNDERLINE_DROP_PER_SIZE = 0.1;
constexpr double UNDERLINE_HEIGHT_PER_SIZE = 0.06;

/// What is left of 255 after taking `cover` of it, as the painter works it out.
int timesUncovered(int value, int cover) {
    const int product = value * (255 - cover);
    return (product + (product >> 8) + 0x80) >> 8;
}

// Glyphs that overlap are laid one over the other, as the painter lays white over white.
void addCover(QImage& strip, const QImage& sheet, const QRect& area, QPoint at) {
    const QRect target = QRect(at, area.size()) & strip.rect();
    const QPoint from = area.topLeft() + (target.topLeft() - at);
    for (int row = 0; row < target.height(); ++row) {
        const auto source =
            std::span(sheet.constScanLine(from.y() + row) + from.x(), std::size_t(target.width()));
        uchar* line = strip.scanLine(target.y() + row) + target.x();
        for (const uchar glyph : source) {
            *line = uchar(glyph + timesUncovered(*line, glyph));
            ++line;
        }
    }
}

/// White as opaque as the cover, ready to scale and tint.
QImage whiteOf(const QImage& cover) {
    QImage white(cover.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < cover.height(); ++y) {
        const auto row = std::span(cover.constScanLine(y), std::size_t(cover.width()));
        auto* pixel = reinterpret_cast<QRgb*>(white.scanLine(y));
        for (const uchar alpha : row)
            *pixel++ = qRgba(alpha, alpha, alpha, alpha);
    }
    return white;
}

void paintUnderline(QPainter& painter, const TextFormat& format, QPointF origin, double width) {
    const QPointF drop(0, std::round(format.size * UNDERLINE_DROP_PER_SIZE));
    const QSizeF size(width, std::max(1.0, std::round(format.size * UNDERLINE_HEIGHT_PER_SIZE)));
    painter.fillRect(QRectF(origin + drop, size), QColor(format.color));
}

} // namespace

BitmapTextLayout::BitmapTextLayout(const StyledText& content, double wrapWidth, Ref<const BitmapFont> font)
    : TextLayout(content, {font->base() / font->size(), font->lineHeight() / font->size()}),
      _font(std::move(font)) {
    measureAdvances();
    int start = 0;
    for (const QStringView paragraph : QStringView(content.text()).split('\n')) {
        const int end = start + static_cast<int>(paragraph.size());
        breakParagraph(start, end, wrapWidth);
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
            const double advance = glyph ? (glyph->advance + kerning) * scale + run.format.letterSpacing : 0;
            _pens.push_back(_pens.back() + advance);
        }
    }
}

void BitmapTextLayout::breakParagraph(int start, int end, double wrapWidth) {
    const QString& text = content().text();
    do {
        const int lineEnd = endOfLine(start, end, wrapWidth);
        addLine(start, lineEnd, widthOf(start, lineEnd));
        start = lineEnd;
        while (start < end && text[start] == ' ')
            ++start;
    } while (start < end);
}

// A line ends after its last whole word; a word too long for a line of its own is split.
int BitmapTextLayout::endOfLine(int start, int end, double wrapWidth) const {
    const QString& text = content().text();
    int wordEnd = start;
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
    const QRect area = box.adjusted(-margin, -margin, margin, margin).toAlignedRect();
    if (scale <= 0 || area.isEmpty())
        return;

    const QImage image = Bitmaps::tinted(Bitmaps::scaled(compose(run, area), area.size()), run.format.color);
    painter.drawImage(origin + area.topLeft(), image);
    if (run.format.underline)
        paintUnderline(painter, run.format, origin, width);
}

QImage BitmapTextLayout::compose(const StyledText::Run& run, const QRect& area) const {
    const double scale = run.format.size / _font->size();
    QImage cover(area.size() / scale, QImage::Format_Alpha8);
    if (cover.isNull())
        return {};

    cover.fill(0);
    const double top = -area.top() / scale - _font->base();
    for (int index = run.start; index < run.end; ++index) {
        const auto& glyph = *_font->glyph(content().text()[index]);
        const QPointF pen((widthOf(run.start, index) - area.left()) / scale, top);
        if (!glyph.area.isEmpty())
            addCover(cover, _font->sheet(), glyph.area, (pen + glyph.offset).toPoint());
    }
    return whiteOf(cover);
}

} // namespace cardora
