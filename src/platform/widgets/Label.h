#pragma once

#include "platform/text/TextFormat.h"
#include "platform/text/TextRenderer.h"
#include "platform/widgets/Widget.h"

namespace cardora {

class TextImage;

/// Shows a text: `add<Label>(text, format)`. Its width and height are always up to date.
/// Given a width (or a maximum width) it aligns the text in it, and wraps it or cuts it with "..".
class Label : public Widget {
public:
    static constexpr int ANY_LINES = std::numeric_limits<int>::max();

    explicit Label(const QString& text = {}, const TextFormat& format = {});

    /// Serves labels that have no renderer of their own and no bitmap format; null changes nothing.
    static void setDefaultRendererFactory(TextRendererFactory factory);

    [[nodiscard]] const QString& text() const { return _text; }

    /// Always plain text, so safe for a player's words.
    void setText(const QString& text);

    /// Text with sizes, colours and breaks; see `Markup`.
    void setMarkup(const QString& markup);

    [[nodiscard]] const TextFormat& format() const { return _format; }
    void setFormat(const TextFormat& format);
    void setColor(QRgb color) { setFormat(_format.withColor(color)); }
    void setAlign(TextAlign align) { setFormat(_format.aligned(align)); }

    /// Within an explicit height; at the top unless set.
    void setVerticalAlign(Align align);

    [[nodiscard]] bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap);

    /// Sets the width and wraps at it.
    void wrapAt(double width);

    /// A text that needs more lines is cut with "..".
    void setMaxLines(int lines);

    /// Without truncation a line that is too long runs over the label's width.
    void setTruncates(bool truncates);

    [[nodiscard]] TextRendererFactory rendererFactory() const;
    void setRendererFactory(TextRendererFactory factory);

    /// The measures of the text as shown, whatever size the label was given.
    [[nodiscard]] QSizeF textSize() const;
    [[nodiscard]] double textWidth() const { return textSize().width(); }
    [[nodiscard]] int lineCount() const;
    [[nodiscard]] double baseline() const;

    /// A plain text as this label would cut it to fit `width` and, if it wraps, `lines`.
    [[nodiscard]] QString shortened(const QString& text, double width, int lines = 1) const;
    /// The same, measured with a renderer of the label's kind that the caller keeps.
    [[nodiscard]] QString shortened(const QString& text, double width, int lines,
                                    const TextRenderer& renderer) const;

    /// Without markup, and as far as it fits.
    [[nodiscard]] QString shownText() const override;

protected:
    void draw() override;
    [[nodiscard]] DisplayObject* hitTestContent(QPointF local) override;

private:
    [[nodiscard]] const TextLayout& layout() const;
    [[nodiscard]] Ref<const TextLayout> layOut(const StyledText& content, double width, int lines) const;
    [[nodiscard]] Ref<const TextLayout> layOut(const StyledText& content, double width, int lines,
                                               const TextRenderer& renderer) const;

    QString _text;
    TextFormat _format;
    bool _isMarkup = false;
    bool _wordWrap = false;
    bool _truncates = true;
    int _maxLines = ANY_LINES;
    Align _verticalAlign = Align::Start;
    TextRendererFactory _rendererFactory = nullptr;
    Ref<const TextLayout> _layout;
    Ref<TextImage> _image;
};

} // namespace cardora
