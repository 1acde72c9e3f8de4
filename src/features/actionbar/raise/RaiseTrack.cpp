/*
 * Draws a groove with two fills, the blue one over the yellow one. The slider's value sets the
 * height of the blue fill, and for an all-in the blue fades out to uncover the full yellow one. A
 * call of showValue() takes the all-in look back.
 */
#include "features/actionbar/raise/RaiseTrack.h"

#include "features/actionbar/raise/RaiseScale.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"
#include "platform/display/NineSliceImage.h"
#include "platform/motion/Tween.h"
#include "ui/SlicedSkin.h"

namespace cardora {

namespace {

constexpr SlicedSkin BLUE_FILL{"room-raise-blue-track-bg", {8, 9, 2, 2}};
constexpr SlicedSkin YELLOW_FILL{"room-raise-yellow-track-bg", {8, 9, 2, 2}};
constexpr double FILL_WIDTH = 18;
constexpr double FILL_FOOT = 3;
constexpr double LEAST_FILL = 20;
constexpr double FILL_PER_POINT = 2.68;

QRectF fillArea(double value) {
    // The fill grows upwards from its foot: the value 0 gives a height of 20, 50 gives 154 and 100
    // gives 288 design pixels.
    const double height = LEAST_FILL + value * FILL_PER_POINT;
    return layoutScale(QRectF(-FILL_WIDTH / 2, -FILL_FOOT - height, FILL_WIDTH, height));
}

} // namespace

RaiseTrack::RaiseTrack() {
    const auto groove = add<Image>("room-raise-track-bg");
    groove->setPosition(-groove->width() / 2, -groove->height());
    _yellowFill = YELLOW_FILL.addTo(*this, fillArea(RaiseScale::TOP));
    _blueFill = BLUE_FILL.addTo(*this);
    setTouchable(false);
    showValue(0);
}

void RaiseTrack::showValue(double value) {
    // A fade still running would go on lowering the alpha that is restored on the next line.
    killTweensOf(_blueFill);
    _blueFill->setAlpha(1);
    fitTo(*_blueFill, fillArea(value));
    _yellowFill->setVisible(false);
}

void RaiseTrack::showAllIn(Duration fadeTime) {
    _yellowFill->setVisible(true);
    tween(_blueFill, fadeTime).alpha(0);
}

} // namespace cardora
