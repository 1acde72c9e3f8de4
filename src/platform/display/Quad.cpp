/*
 * Fills a rectangle with one colour and asks for a repaint whenever its colour or size is set.
 */
#include "platform/display/Quad.h"

#include "platform/display/paint/Canvas.h"

namespace cardora {

void Quad::setColor(Color color) {
    _color = color;
    requestPaint();
}

void Quad::setWidth(double width) {
    _size.setWidth(std::max(0.0, width));
    // A scale left at 2 would show a new width of 50 as 100.
    setScaleX(1);
    requestPaint();
}

void Quad::setHeight(double height) {
    _size.setHeight(std::max(0.0, height));
    setScaleY(1);
    requestPaint();
}

void Quad::render(Canvas& canvas) {
    canvas.fillRect(localBounds(), _color);
}

} // namespace cardora
