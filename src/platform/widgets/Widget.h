#pragma once

#include "platform/widgets/Control.h"
#include "platform/widgets/Geometry.h"

namespace cardora {

/// A control whose bounds, width and height are never stale: reading them draws it first if that is due.
class Widget : public Control {
public:
    [[nodiscard]] QRectF localBounds() const override;

protected:
    void validateForReading() const;

    /// The explicit size, else the maximum, else 0 for a side that is as long as the content needs.
    [[nodiscard]] QSizeF offeredSize() const;

    /// Sets a property, and asks for a drawing if that changed it.
    template <class T>
    void change(T& property, const std::type_identity_t<T>& value, Invalid what = Invalid::Styles) {
        if (property == value)
            return;
        property = value;
        invalidate(what);
    }
};

/// Moves an object so that its bounds start at that point, whatever its pivot.
void placeAt(DisplayObject& object, QPointF topLeft);

/// Moves an object to its aligned place in an area of its parent, on whole pixels.
void placeIn(DisplayObject& object, const QRectF& area, Align horizontal = Align::Center,
             Align vertical = Align::Center);

/// The object's size, after drawing it if it is a control that is due.
[[nodiscard]] QSizeF settledSize(DisplayObject& object);

/// How far a finger may stray, in screen pixels, before its tap becomes a drag.
[[nodiscard]] double dragThreshold();

} // namespace cardora
