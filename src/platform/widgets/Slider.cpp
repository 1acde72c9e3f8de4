/*
 * Turns touches into a value within a range, and places the thumb and the fill from that value. A
 * touch becomes a distance from the minimum's end, then a share of the way that the thumb can
 * travel; drawing takes the same path backwards. The grip exists from a press until
 * `endInteraction`, and its presence is what marks a drag.
 */
#include "platform/widgets/Slider.h"

#include "platform/widgets/SkinSlot.h"

namespace cardora {

Slider::Slider(const Skin& track, const Skin& thumb, Direction direction)
    : _direction(direction), _track(track), _thumb(thumb), _fillSlot(add<SkinSlot>()),
      _thumbSlot(add<SkinSlot>()) {
    if (_track)
        addChildAt(_track.object(), 0);
    _thumbSlot->show(_thumb);
    setMeasuredSize(_track.naturalSize().expandedTo(_thumb.naturalSize()));
    touched.add({this, &Slider::onTouch});
}

void Slider::setValue(double value) {
    const double before = _value;
    setValueSilently(value);
    // Compares after clamping, so 1.5 raises nothing in a range of 0 to 1 that already stands at
    // 1.
    if (_value != before)
        changed.emit(double{_value});
}

void Slider::setValueSilently(double value) {
    change(_value, _range.clamp(value), Invalid::Data);
}

void Slider::setRange(double minimum, double maximum) {
    change(_range, {minimum, std::max(minimum, maximum)}, Invalid::Data);
    // Clamps the old value to the new range, which can raise `changed`: 0.8 becomes 0.5 when the
    // maximum drops to 0.5.
    setValue(_value);
}

void Slider::setFill(const Skin& fill) {
    _fillSlot->show(fill);
    invalidate(Invalid::Styles);
}

QPointF Slider::thumbCenter() const {
    return band(thumbDistance(), thumbDistance(), _thumb).center();
}

void Slider::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    if (!enabled)
        endInteraction();
}

void Slider::draw() {
    _track.stretchOver(band(0, length(), _track));
    _fillSlot->skin().stretchOver(band(0, thumbDistance(), _fillSlot->skin()));
    if (_thumb)
        _thumb->centerAt(thumbCenter());
}

void Slider::leaveStage() {
    endInteraction();
}

DisplayObject* Slider::hitTestContent(QPointF local) {
    return (localBounds() | _thumbSlot->bounds()).contains(local) ? this : nullptr;
}

void Slider::onTouch(const Touch& touch) {
    const double finger = distanceOf(touch.positionIn(*this));
    if (touch.began() && isEnabled()) {
        const double fromCenter = finger - thumbDistance();
        // A press on the thumb keeps its offset, so that the thumb does not jump; elsewhere 0
        // centres it under the finger.
        _grip = std::abs(fromCenter) <= thumbLength() / 2 ? fromCenter : 0;
        touch.claim(*this);
        interactionBegan.emit();
    }
    const double travel = length() - thumbLength();
    const bool movesThumb = touch.began() ? _grip == 0 : touch.position != touch.previousPosition;
    // With a length of 100 and a thumb of 20, a finger at 50 with grip 0 gives (50 - 10) / 80 =
    // 0.5.
    if (_grip && movesThumb && travel > 0)
        setValue(_range.valueAt((finger - *_grip - thumbLength() / 2) / travel));
    if (touch.ended())
        endInteraction();
}

void Slider::endInteraction() {
    // The grip is cleared before the signal goes out, so a drag that was already ended raises
    // nothing more.
    if (std::exchange(_grip, std::nullopt))
        interactionEnded.emit();
}

double Slider::distanceOf(QPointF local) const {
    return _direction == Direction::Horizontal ? local.x() : length() - local.y();
}

double Slider::thumbDistance() const {
    return thumbLength() / 2 + _range.shareOf(_value) * std::max(0.0, length() - thumbLength());
}

double Slider::thumbLength() const {
    return along(_direction, _thumb.naturalSize());
}

double Slider::length() const {
    return along(_direction, actualSize());
}

// The stretch between two distances, as thick as the skin and centred across the slider.
QRectF Slider::band(double start, double end, const Skin& skin) const {
    const QSizeF natural = skin.naturalSize();
    if (_direction == Direction::Horizontal)
        return {start, (actualHeight() - natural.height()) / 2, end - start, natural.height()};
    // Distances grow upwards but y grows downwards, so the end of the band is its top.
    return {(actualWidth() - natural.width()) / 2, length() - end, natural.width(), end - start};
}

} // namespace cardora
