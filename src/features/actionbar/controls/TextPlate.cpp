/*
 * Lays a word-wrapping label over a plate of the same area, so that text of one or more lines
 * stays centred both ways. Later calls of setText() replace only the words.
 */
#include "features/actionbar/controls/TextPlate.h"

#include "features/actionbar/controls/BarSkins.h"
#include "framework/Layout.h"
#include "platform/widgets/Label.h"
#include "util/TextFormatManager.h"

namespace cardora {

namespace {

constexpr double HEIGHT = 64;
constexpr QRgb TEXT_COLOR = 0x336699;

} // namespace

TextPlate::TextPlate(double width, double textSize) {
    // Only the height is scaled, as the width comes in screen pixels.
    const QRectF area(0, 0, width, layoutScale(HEIGHT));
    BarSkins::PLATE.addTo(*this, area);
    _label = add<Label>(QString(), textStyles().style(textSize, TEXT_COLOR, TextStyleSource::Centred));
    _label->setSize(area.size());
    _label->setWordWrap(true);
    _label->setVerticalAlign(Align::Center);
    setTouchable(false);
}

void TextPlate::setText(const QString& text) {
    _label->setText(text);
}

} // namespace cardora
