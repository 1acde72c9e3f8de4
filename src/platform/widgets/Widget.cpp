/*
 * Measures and places display objects, drawing controls that are due before their size is read.
 */
#include "platform/widgets/Widget.h"

#include "platform/device/Device.h"

#include <cmath>

namespace cardora {

namespace {
constexpr double DRAG_THRESHOLD_INCHES = 0.04;
}

QRectF Widget::localBounds() const {
    // With both sides explicit, no drawing is needed to know the bounds.
    if (!explicitWidth() || !explicitHeight())
        validateForReading();
    return Control::localBounds();
}

// Drawing only brings what is derived from the properties up to date, so the widget stays logically the same.
void Widget::validateForReading() const {
    const_cast<Widget*>(this)->validate();
}

QSizeF Widget::offeredSize() const {
    // An infinite maximum is no limit to offer, so it becomes 0.
    const auto limit = [](double maximum) { return std::isfinite(maximum) ? maximum : 0; };
    return {explicitWidth().value_or(limit(maxSize().width())),
            explicitHeight().value_or(limit(maxSize().height()))};
}

void placeAt(DisplayObject& object, QPointF topLeft) {
    // The difference between position and bounds is the pivot's offset: an object at 50 whose
    // bounds start at 40 goes to 110 to start at 100.
    object.setPosition(topLeft + (object.position() - object.bounds().topLeft()));
}

void placeIn(DisplayObject& object, const QRectF& area, Align horizontal, Align vertical) {
    placeAt(object, aligned(settledSize(object), area, horizontal, vertical));
}

QSizeF settledSize(DisplayObject& object) {
    if (auto* control = dynamic_cast<Control*>(&object))
        control->validate();
    return object.size();
}

double dragThreshold() {
    return DRAG_THRESHOLD_INCHES * device().facts.density;
}

} // namespace cardora
