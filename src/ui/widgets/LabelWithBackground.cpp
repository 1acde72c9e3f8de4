/*
 * Measures itself from its label: setText() changes the label and asks for a redraw, and draw()
 * adds the padding, fits the background and reports the total size.
 */
#include "ui/widgets/LabelWithBackground.h"

#include "framework/Layout.h"
#include "platform/widgets/Label.h"

namespace cardora {

namespace {
// Design pixels between the text and the background's edges, each on both sides.
constexpr double LEFT_PADDING = 8;
constexpr double TOP_PADDING = 4;
} // namespace

LabelWithBackground::LabelWithBackground(const TextFormat& textFormat,
                                         TextRendererFactory textRendererFactory)
    : _label(add<Label>(QString(), textFormat)) {
    _label->setRendererFactory(textRendererFactory);
}

const QString& LabelWithBackground::text() const {
    return _label->text();
}

void LabelWithBackground::setText(const QString& text) {
    if (text == _label->text())
        return;
    _label->setText(text);
    invalidate(Invalid::Data);
}

void LabelWithBackground::setBackground(const Ref<DisplayObject>& background) {
    // Must come before the change, while _background still names the old one.
    removeChild(_background);
    change(_background, background);
    // Index 0 puts the background behind the label, which is already a child.
    if (background)
        addChildAt(background, 0);
}

void LabelWithBackground::draw() {
    // Without a background there is no padding either, and the widget is exactly as large as its
    // text.
    const Padding padding =
        _background ? paddingOf(layoutScale(LEFT_PADDING), layoutScale(TOP_PADDING)) : Padding();
    const QSizeF size = _label->size().grownBy(padding);
    _label->setPosition(padding.left(), padding.top());
    if (_background)
        _background->setSize(size);
    setMeasuredSize(size);
}

} // namespace cardora
