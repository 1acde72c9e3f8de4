/*
 * Declares a filled rectangle whose stored size is both its local bounds and the area it paints.
 */
#pragma once

#include "platform/display/DisplayObject.h"

namespace cardora {

/// A rectangle of one colour. With alpha 0 it still takes touches.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color color = WHITE) : _size(width, height), _color(color) {}
    explicit Quad(QSizeF size, Color color = WHITE) : _size(size), _color(color) {}

    [[nodiscard]] Color color() const { return _color; }
    void setColor(Color color);

    // Changes the stored size, with negative values held at 0, and puts the scale on that axis
    // back to 1, so the new value counts in the parent's units.
    void setWidth(double width) override;
    void setHeight(double height) override;

    [[nodiscard]] QRectF localBounds() const override { return {{}, _size}; }
    void render(Canvas& canvas) override;

private:
    QSizeF _size;
    Color _color;
};

} // namespace cardora
