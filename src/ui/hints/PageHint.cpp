/*
 * Shows either a spinner or a line of text, centred over a given area. waitOver() and sayOver()
 * switch between the two and then place them through moveOver(), which also serves when the area
 * moves.
 */
#include "ui/hints/PageHint.h"

#include "framework/Layout.h"
#include "platform/widgets/Label.h"
#include "ui/effects/Juhua.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

/// The share of the area's width that a hint may take before it wraps.
constexpr double TEXT_SHARE = 0.8;

} // namespace

PageHint::PageHint() {
    setTouchable(false);
    _spinner = add<Juhua>();
    _text = add<Label>(QString(), textStyles().smallLightTextFormat);
    _text->setWordWrap(true);
    _text->setAlign(TextAlign::Center);
    clear();
}

void PageHint::waitOver(const QRectF& area) {
    _text->setVisible(false);
    _spinner->setVisible(true);
    moveOver(area);
}

void PageHint::sayOver(const QRectF& area, const QString& text) {
    _spinner->setVisible(false);
    _text->setVisible(true);
    _text->setText(text);
    moveOver(area);
}

void PageHint::moveOver(const QRectF& area) {
    _spinner->centerAt(area.center());
    // Wrapping comes before centring, because it can change the label's size. An area 500 wide
    // wraps the text at 400.
    _text->wrapAt(area.width() * TEXT_SHARE);
    _text->centerAt(area.center());
}

void PageHint::clear() {
    _spinner->setVisible(false);
    _text->setVisible(false);
}

} // namespace cardora
