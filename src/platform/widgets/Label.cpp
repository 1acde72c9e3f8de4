#include "platform/widgets/Label.h"

#include "platform/text/Markup.h"
#include "platform/text/TextLayout.h"
#include "platform/widgets/TextImage.h"

namespace cardora {

namespace {
TextRendererFactory defaultRendererFactory = textFieldTextRenderFactory;
}

Label::Label(const QString& text, const TextFormat& format)
    : _text(text), _format(format), _image(add<TextImage>()) {}

void Label::setDefaultRendererFactory(TextRendererFactory factory) {
    if (factory)
        defaultRendererFactory = factory;
}

void Label::setText(const QString& text) {
    change(_isMarkup, false, Invalid::Data);
    change(_text, text, Invalid::Data);
}

void Label::setMarkup(const QString& markup) {
    change(_isMarkup, true, Invalid::Data);
    change(_text, markup, Invalid::Data);
}

void Label::setFormat(const TextFormat& format) {
    change(_format, format);
}

void Label::setVerticalAlign(Align align) {
    change(_verticalAlign, align);
}

void Label::setWordWrap(bool wrap) {
    change(_wordWrap, wrap);
}

void Label::wrapAt(double width) {
    setWidth(width);
    setWordWrap(true);
}

void Label::setBalancesLines(bool balances) {
    change(_balancesLines, balances);
}

void Label::setMaxLines(int lines) {
    change(_maxLines, lines);
}

void Label::setTruncates(bool truncates) {
    change(_truncates, truncates);
}

TextRendererFactory Label::rendererFactory() const {
    if (_rendererFactory)
        return _rendererFactory;
    return _format.isBitmap() ? bitmapFontTextRenderFactory : defaultRendererFactory;
}

void Label::setRendererFactory(TextRendererFactory factory) {
    change(_rendererFactory, factory);
}

QSizeF Label::textSize() const {
    return layout().size();
}

int Label::lineCount() const {
    return layout().lineCount();
}

double Label::baseline() const {
    const double inText = layout().baseline();
    return _image->y() + inText;
}

QString Label::shortened(const QString& text, double width, int lines) const {
    return shortened(text, width, lines, *rendererFactory()());
}

QString Label::shortened(const QString& text, double width, int lines, const TextRenderer& renderer) const {
    return layOut(StyledText(_format, text), width, lines, renderer)->content().text();
}

QString Label::shownText() const {
    return layout().content().text();
}

void Label::draw() {
    const StyledText content = _isMarkup ? Markup::parse(_text, _format) : StyledText(_format, _text);
    const double width = explicitWidth().value_or(maxSize().width());
    _layout = layOut(content, _wordWrap || _truncates ? width : TextLayout::NO_WRAP, _maxLines);
    if (_balancesLines && _wordWrap && _layout->lineCount() > 1 && _layout->lineCount() < _maxLines)
        _layout = balanced(content, _layout);

    setMeasuredSize(_layout->size());
    _image->show(_layout, actualWidth());
    _image->setY(offsetFor(_verticalAlign, actualHeight() - _layout->size().height()));
}

// The label's whole area takes touches, not only the part that its text covers.
DisplayObject* Label::hitTestContent(QPointF local) {
    return DisplayObject::hitTestContent(local);
}

// Halves the range between the narrowest width the lines could share and the full width while the line count
// holds; a pixel is close enough.
Ref<const TextLayout> Label::balanced(const StyledText& content, Ref<const TextLayout> full) const {
    const int lines = full->lineCount();
    double fits = full->size().width();
    double tooNarrow = fits / lines;
    while (fits - tooNarrow > 1) {
        const double middle = (fits + tooNarrow) / 2;
        auto trial = layOut(content, middle, _maxLines);
        if (trial->lineCount() == lines && trial->size().width() <= middle) {
            fits = middle;
            full = std::move(trial);
        } else {
            tooNarrow = middle;
        }
    }
    return full;
}

const TextLayout& Label::layout() const {
    validateForReading();
    return *_layout;
}

Ref<const TextLayout> Label::layOut(const StyledText& content, double width, int lines) const {
    return layOut(content, width, lines, *rendererFactory()());
}

Ref<const TextLayout> Label::layOut(const StyledText& content, double width, int lines,
                                    const TextRenderer& renderer) const {
    constexpr double UNBOUNDED = TextLayout::NO_WRAP;
    return renderer.layOutWithin(content, _wordWrap ? width : UNBOUNDED, _wordWrap ? UNBOUNDED : width,
                                 lines);
}

} // namespace cardora
