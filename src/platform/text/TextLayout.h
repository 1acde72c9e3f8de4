#pragma once

#include "platform/text/StyledText.h"

#include <QRectF>

#include <limits>

class QPainter;

namespace cardora {

/// A text broken into lines, ready to be measured and painted.
class TextLayout {
public:
    /// The wrapping width of a text whose lines break only where it says so.
    static constexpr double NO_WRAP = std::numeric_limits<double>::infinity();

    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;
    virtual ~TextLayout();

    [[nodiscard]] const StyledText& content() const { return _content; }

    /// In whole pixels. An empty text has no width and is one line high.
    [[nodiscard]] QSizeF size() const;
    [[nodiscard]] int lineCount() const { return static_cast<int>(_lines.size()); }
    [[nodiscard]] double baseline() const { return _lines.front().baseline; }

    /// The area of the lines when they are aligned within `width`.
    [[nodiscard]] QRectF bounds(double width) const;

    /// How far accents and overhangs may reach beyond the size.
    [[nodiscard]] double overhang() const;

    /// Paints from the origin, aligning each line within `width`.
    void paint(QPainter& painter, double width) const;

protected:
    /// A font's measures at size 1.
    struct Metrics {
        double ascent;
        double lineHeight;
    };

    struct Line {
        int start;
        int end;
        double width;
        double top;
        double baseline;
        double bottom;
    };

    TextLayout(StyledText content, Metrics metrics);

    void addLine(int start, int end, double width);
    [[nodiscard]] const Line& line(int index) const { return _lines[index]; }
    [[nodiscard]] double indentOf(int index, double width) const;

    /// `origin` is the left end of the line's baseline, on a whole pixel.
    virtual void paintLine(QPainter& painter, int index, QPointF origin) const = 0;

private:
    StyledText _content;
    Metrics _metrics;
    std::vector<Line> _lines;
};

} // namespace cardora
