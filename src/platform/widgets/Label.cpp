/*
 * Turns a text and its format into a text layout and shows it through one image child. A label's
 * setters record what changed, and `draw` then lays the text out, reports its size and places the
 * image. Readers of the measures go through `layout`, which validates first. `shortened` takes the
 * same layout path but leaves the shown text alone.
 */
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
    // Labels that exist are not invalidated; they take up a new default when they are next laid
    // out.
    if (factory)
        defaultRendererFactory = factory;
}

void Label::setText(const QString& text) {
    // The flag counts as a change of its own: the same string set as plain text after markup must
    // still be drawn anew.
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
    // The layout is read first because validating may run `draw`, which moves the image whose `y`
    // is added below.
    const double inText = layout().baseline();
    return _image->y() + inText;
}

QString Label::shortened(const QString& text, double width, int lines) const {
    return shortened(text, width, lines, *rendererFactory()());
}

QString Label::shortened(const QString& text, double width, int lines, const TextRenderer& renderer) const {
    // `width` applies even to a label that does not truncate, since that check is made in `draw`.
    return layOut(StyledText(_format, text), width, lines, renderer)->content().text();
}

QString Label::shownText() const {
    return layout().content().text();
}

void Label::draw() {
    const StyledText content = _isMarkup ? Markup::parse(_text, _format) : StyledText(_format, _text);
    const double width = explicitWidth().value_or(maxSize().width());
    _layout = layOut(content, _wordWrap || _truncates ? width : TextLayout::NO_WRAP, _maxLines);

    // Reported before the image is placed, because the actual size falls back on the measured one
    // where none was given.
    setMeasuredSize(_layout->size());
    _image->show(_layout, actualWidth());
    // With a height of 100 and a text 40 high, Center puts the image at 30 and End at 60.
    _image->setY(offsetFor(_verticalAlign, actualHeight() - _layout->size().height()));
}

// The label's whole area takes touches, not only the part that its text covers.
DisplayObject* Label::hitTestContent(QPointF local) {
    return DisplayObject::hitTestContent(local);
}

const TextLayout& Label::layout() const {
    // `_layout` is set only in `draw`, so validation has to come before it is dereferenced.
    validateForReading();
    return *_layout;
}

Ref<const TextLayout> Label::layOut(const StyledText& content, double width, int lines) const {
    return layOut(content, width, lines, *rendererFactory()());
}

Ref<const TextLayout> Label::layOut(const StyledText& content, double width, int lines,
                                    const TextRenderer& renderer) const {
    // At most one of the two widths is a limit: at 200 a wrapping label passes 200 and NO_WRAP,
    // any other NO_WRAP and 200.
    constexpr double UNBOUNDED = TextLayout::NO_WRAP;
    return renderer.layOutWithin(content, _wordWrap ? width : UNBOUNDED, _wordWrap ? UNBOUNDED : width,
                                 lines);
}

} // namespace cardora
