/*
 * Stacks the lines that a subclass reports and paints them through its `paintLine`. Lines must be
 * added from top to bottom, and at least one before the size is asked for. Alignment is not stored
 * but worked out from the width given to each call.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace cardora {

namespace {
constexpr double OVERHANG_PER_SIZE = 0.25;
}

TextLayout::TextLayout(StyledText content, Metrics metrics)
    : _content(std::move(content)), _metrics(metrics) {}

TextLayout::~TextLayout() = default;

QSizeF TextLayout::size() const {
    return {std::ceil(std::ranges::max(_lines, {}, &Line::width).width), _lines.back().bottom};
}

QRectF TextLayout::bounds(double width) const {
    const auto widest = std::ranges::max_element(_lines, {}, &Line::width);
    return {QPointF(indentOf(static_cast<int>(widest - _lines.begin()), width), 0), size()};
}

double TextLayout::overhang() const {
    return std::ceil(_content.largestSize(0, _content.length()) * OVERHANG_PER_SIZE);
}

void TextLayout::paint(QPainter& painter, double width) const {
    for (int index = 0; index < lineCount(); ++index)
        paintLine(painter, index, {indentOf(index, width), _lines[index].baseline});
}

void TextLayout::addLine(int start, int end, double width) {
    const double size = _content.largestSize(start, end);
    // Leading goes between lines, so the first has none above it. Rounding each step keeps
    // baselines on whole pixels: size 24 with an ascent of 0.9 puts the baseline 22 below the top.
    const double top = _lines.empty() ? 0 : _lines.back().bottom + std::round(_content.format().leading);
    const double baseline = top + std::round(size * _metrics.ascent);
    _lines.push_back({start, end, width, top, baseline, top + std::round(size * _metrics.lineHeight)});
}

double TextLayout::indentOf(int index, double width) const {
    // Room of 15 indents a centred line by 8 and a right-aligned one by 15. A line wider than
    // `width` gets a negative indent.
    const double room = width - _lines[index].width;
    switch (_content.format().align) {
    case TextAlign::Center: return std::round(room / 2);
    case TextAlign::Right: return std::floor(room);
    case TextAlign::Left: break;
    }
    return 0;
}

} // namespace cardora
