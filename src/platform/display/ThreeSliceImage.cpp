/*
 * Builds a three-slice picture as a nine-slice one whose center covers the full breadth across
 * `direction`.
 */
#include "platform/display/ThreeSliceImage.h"

#include "platform/display/AssetManager.h"

namespace cardora {

namespace {

constexpr double ALL_ACROSS = 1e6;

// With `first` 10 and `middle` 20, a horizontal center runs from x 10 to 30, a vertical one from y
// 10 to 30.
QRectF centerOf(double first, double middle, Qt::Orientation direction) {
    return direction == Qt::Horizontal ? QRectF(first, 0, middle, ALL_ACROSS)
                                       : QRectF(0, first, ALL_ACROSS, middle);
}

} // namespace

ThreeSliceImage::ThreeSliceImage(Ref<Texture> texture, double first, double middle, Qt::Orientation direction)
    : NineSliceImage(std::move(texture), centerOf(first, middle, direction)) {}

ThreeSliceImage::ThreeSliceImage(const QString& pictureName, double first, double middle,
                                 Qt::Orientation direction)
    : ThreeSliceImage(assets().getTexture(pictureName), first, middle, direction) {}

} // namespace cardora
