#pragma once

#include "platform/text/TextLayout.h"

#include <QRectF>
#include <QTextLayout>

namespace cardora {

class BitmapFont;

/// A text shaped with the device's fonts, in any script and either direction.
class SystemTextLayout : public TextLayout {
public:
    SystemTextLayout(const StyledText& content, double wrapWidth,
                     Qt::LayoutDirection direction = Qt::LeftToRight);

    /// Stands in for a bitmap font that lacks a character, in that font's face and line height.
    SystemTextLayout(const StyledText& content, double wrapWidth, const BitmapFont& replaced);

    /// Where the caret stands before a character, with lines aligned within `width`. It has no width itself.
    [[nodiscard]] QRectF caretAt(int position, double width) const;
    [[nodiscard]] int positionAt(QPointF point, double width) const;

    /// The area of the characters between two positions, one rectangle to a line.
    [[nodiscard]] std::vector<QRectF> areaOf(int start, int end, double width) const;

private:
    [[nodiscard]] static Metrics metricsOf(const TextFormat& format);

    void shape(double wrapWidth, Qt::LayoutDirection direction, const BitmapFont* replaced);
    void paintLine(QPainter& painter, int index, QPointF origin) const override;
    [[nodiscard]] double xOf(int position, int lineIndex, double width) const;

    QTextLayout _shaped;
};

} // namespace cardora
