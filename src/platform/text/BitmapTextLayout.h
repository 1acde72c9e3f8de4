#pragma once

#include "platform/core/Ref.h"
#include "platform/text/TextLayout.h"

class QImage;

namespace cardora {

class BitmapFont;

/// A text set in a bitmap font that has all of its characters.
class BitmapTextLayout : public TextLayout {
public:
    BitmapTextLayout(const StyledText& content, double wrapWidth, Ref<const BitmapFont> font);

private:
    void measureAdvances();
    void breakParagraph(int start, int end, double wrapWidth);
    [[nodiscard]] int endOfLine(int start, int end, double wrapWidth) const;
    [[nodiscard]] double widthOf(int start, int end) const { return _pens[end] - _pens[start]; }

    void paintLine(QPainter& painter, int index, QPointF origin) const override;
    void paintRun(QPainter& painter, const StyledText::Run& run, QPointF origin) const;
    /// The run's glyphs as their cover, at the sheet's size.
    [[nodiscard]] QImage compose(const StyledText::Run& run, const QRect& area) const;

    Ref<const BitmapFont> _font;

    /// Where each character, and the text's end, would stand on one endless line.
    std::vector<double> _pens;
};

} // namespace cardora
