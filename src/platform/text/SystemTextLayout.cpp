/*
 * Shapes a text with Qt's text layout and tells where its characters lie. Both constructors give
 * the base class its measures and then call `shape`, which breaks the lines and reports each to
 * the base class, so an index means the same line in both. Vertical positions come from the base
 * class; horizontal ones come from the shaped line plus the indent for the alignment.
 */
#include "platform/text/SystemTextLayout.h"

#include "platform/text/BitmapFont.h"
#include "platform/text/Graphemes.h"
#include "platform/text/SystemFonts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace cardora {

namespace {

constexpr double METRICS_SIZE = 256;

// The shaper counts in fixed point, which an infinite width would overflow.
constexpr double WIDEST_LINE = 1e6;

QTextLayout::FormatRange rangeOf(int start, int end, const QFont& font, QRgb color) {
    QTextCharFormat format;
    format.setFont(font);
    // A QColor made from a QRgb ignores the alpha byte, so a colour such as 0xFFE400 paints
    // opaque.
    format.setForeground(QColor(color));
    return {start, end - start, format};
}

QFont fontOf(const TextFormat& format, const BitmapFont* replaced) {
    QFont font = SystemFonts::fontFor(format);
    if (replaced) {
        font.setFamily(replaced->face());
        font.setWeight(static_cast<QFont::Weight>(replaced->weight()));
    }
    return font;
}

// Left to itself the shaper picks a fallback font for each character, which tears emoji sequences apart.
void keepEmojiWhole(const StyledText& content, QList<QTextLayout::FormatRange>& ranges) {
    const auto cuts = Graphemes::boundaries(content.text());
    for (std::size_t index = 1; index < cuts.size(); ++index) {
        const int start = cuts[index - 1];
        if (!Graphemes::isEmoji(QStringView(content.text()).sliced(start, cuts[index] - start)))
            continue;
        const TextFormat& format = content.formatAt(start);
        ranges.append(rangeOf(start, cuts[index], SystemFonts::emojiFont(format.size), format.color));
    }
}

QList<QTextLayout::FormatRange> rangesOf(const StyledText& content, const BitmapFont* replaced) {
    QList<QTextLayout::FormatRange> ranges;
    for (const auto& run : content.runs(0, content.length()))
        ranges.append(rangeOf(run.start, run.end, fontOf(run.format, replaced), run.format.color));
    // The emoji ranges overlap the runs and come after them, so that their font prevails where
    // both apply.
    keepEmojiWhole(content, ranges);
    return ranges;
}

} // namespace

SystemTextLayout::SystemTextLayout(const StyledText& content, double wrapWidth, Qt::LayoutDirection direction)
    : TextLayout(content, metricsOf(content.format())) {
    shape(wrapWidth, direction, nullptr);
}

// The measures are brought to size 1: a font of size 32 with a line height of 40 gives 1.25, so a
// line at size 24 is 30 pixels high.
SystemTextLayout::SystemTextLayout(const StyledText& content, double wrapWidth, const BitmapFont& replaced)
    : TextLayout(content, {replaced.base() / replaced.size(), replaced.lineHeight() / replaced.size()}) {
    shape(wrapWidth, Qt::LeftToRight, &replaced);
}

TextLayout::Metrics SystemTextLayout::metricsOf(const TextFormat& format) {
    // Measuring at a large size and dividing by it makes any rounding in the font's measures count
    // for little.
    const QFontMetricsF metrics(SystemFonts::fontFor(format.withSize(METRICS_SIZE)));
    return {metrics.ascent() / METRICS_SIZE, metrics.height() / METRICS_SIZE};
}

void SystemTextLayout::shape(double wrapWidth, Qt::LayoutDirection direction, const BitmapFont* replaced) {
    // Absolute alignment keeps right-to-left lines at the left edge too; `indentOf` adds the real
    // alignment later, when the width is known.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);

    // Qt's layout breaks lines at the separator, not at "\n". One character replaces one, so
    // positions in the shaped text and in the content stay equal.
    _shaped.setText(QString(content().text()).replace('\n', QChar::LineSeparator));
    _shaped.setFont(fontOf(content().format(), replaced));
    _shaped.setTextOption(option);
    _shaped.setFormats(rangesOf(content(), replaced));
    // Without the cache Qt would drop the shaped glyphs at the end of the layout and shape them
    // again for painting.
    _shaped.setCacheEnabled(true);

    _shaped.beginLayout();
    for (QTextLine shaped = _shaped.createLine(); shaped.isValid(); shaped = _shaped.createLine()) {
        // Setting the width is what breaks the line, so it comes before its length and natural
        // width are read. `NO_WRAP` is cut to the widest line and a negative width to 0.
        shaped.setLineWidth(std::clamp(wrapWidth, 0.0, WIDEST_LINE));
        addLine(shaped.textStart(), shaped.textStart() + shaped.textLength(), shaped.naturalTextWidth());
    }
    _shaped.endLayout();
}

void SystemTextLayout::paintLine(QPainter& painter, int index, QPointF origin) const {
    const QTextLine shaped = _shaped.lineAt(index);
    // Qt draws from the top of a line while `origin` lies on the baseline, so the line's own
    // ascent is taken off.
    shaped.draw(&painter, origin - QPointF(0, shaped.ascent()));
}

double SystemTextLayout::xOf(int position, int lineIndex, double width) const {
    return indentOf(lineIndex, width) + _shaped.lineAt(lineIndex).cursorToX(position);
}

QRectF SystemTextLayout::caretAt(int position, double width) const {
    int index = 0;
    while (index + 1 < lineCount() && position >= line(index).end)
        ++index;
    return {xOf(position, index, width), line(index).top, 0, line(index).bottom - line(index).top};
}

int SystemTextLayout::positionAt(QPointF point, double width) const {
    // A point above the text falls on the first line and one below it on the last.
    int index = 0;
    while (index + 1 < lineCount() && point.y() >= line(index).bottom)
        ++index;
    return _shaped.lineAt(index).xToCursor(point.x() - indentOf(index, width));
}

std::vector<QRectF> SystemTextLayout::areaOf(int start, int end, double width) const {
    std::vector<QRectF> area;
    for (int index = 0; index < lineCount(); ++index) {
        const int from = std::max(start, line(index).start);
        const int to = std::min(end, line(index).end);
        if (from >= to)
            continue;
        const QPointF topLeft(xOf(from, index, width), line(index).top);
        // In right-to-left text the start lies to the right of the end, which would give a
        // negative width if the rectangle were not normalized.
        area.push_back(QRectF(topLeft, QPointF(xOf(to, index, width), line(index).bottom)).normalized());
    }
    return area;
}

} // namespace cardora
