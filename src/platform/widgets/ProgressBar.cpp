/*
 * Stretches a fill over the share of the padded area that the value has reached in its range. The
 * setters only store and invalidate; draw does all the measuring and placing.
 */
#include "platform/widgets/ProgressBar.h"

namespace cardora {

ProgressBar::ProgressBar(const Skin& background, const Skin& fill, Direction direction)
    : _background(background), _fill(fill), _direction(direction) {
    // The background is optional and goes in first, so that the fill lies above it.
    if (_background)
        addChild(_background.object());
    addChild(_fill.object());
}

void ProgressBar::setValue(double value) {
    // The value is stored as given and clamped when read, so value and range may be set in either
    // order.
    change(_value, value, Invalid::Data);
}

void ProgressBar::setRange(double minimum, double maximum) {
    change(_range, {minimum, maximum}, Invalid::Data);
}

void ProgressBar::setPadding(const Padding& padding) {
    change(_padding, padding);
}

void ProgressBar::draw() {
    setMeasuredSize(_background ? _background.naturalSize() : _fill.naturalSize().grownBy(_padding));
    const QRectF area({}, actualSize());
    _background.stretchOver(area);

    const double share = _range.shareOf(_value);
    QRectF filled = area - _padding;
    // At a share of 0.75, an area 80 high gets a fill of 60 whose top lies 20 lower, while the
    // bottom stays.
    if (_direction == Direction::Horizontal)
        filled.setWidth(filled.width() * share);
    else
        filled.setTop(filled.bottom() - filled.height() * share);
    _fill.stretchOver(filled);
    _fill->setVisible(share > 0);
}

} // namespace cardora
