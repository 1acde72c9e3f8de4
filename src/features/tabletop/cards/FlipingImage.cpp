/*
 * Fakes a turning picture by moving the four corners of a flat one, with the outline worked out
 * afresh from the flat size at each location.
 */
#include "features/tabletop/cards/FlipingImage.h"

#include <cmath>

namespace cardora {

namespace {
constexpr double RECEDING_SHARE = 1.0 / 8;
}

FlipingImage::FlipingImage(Ref<Texture> texture, QSizeF size) : Image(std::move(texture)), _flatSize(size) {}

void FlipingImage::setLocation(double location) {
    if (std::abs(location) >= 1)
        setCorners(std::nullopt);
    else
        setCorners(cornersAt(location, _flatSize));
}

Image::Corners FlipingImage::cornersAt(double location, QSizeF size) {
    // At -0.5 an 88 by 116 picture spans x from 22 to 66, and its right edge is 7.25 shorter at
    // both top and bottom.
    const double turn = 1 - std::abs(location);
    const double left = size.width() * turn / 2;
    const double right = size.width() - left;

    const double shortening = size.height() * RECEDING_SHARE * turn;
    const double leftInset = location < 0 ? 0 : shortening;
    const double rightInset = location < 0 ? shortening : 0;

    return {QPointF{left, leftInset}, QPointF{right, rightInset}, QPointF{left, size.height() - leftInset},
            QPointF{right, size.height() - rightInset}};
}

} // namespace cardora
