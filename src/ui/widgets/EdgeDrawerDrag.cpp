/*
 * Turns a touch into a drawer position and, at the release, a decision by distance in inches. The
 * start values and _isIgnored last between calls, so follow() must see a touch from its beginning.
 */
#include "ui/widgets/EdgeDrawerDrag.h"

#include "platform/device/Device.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Touch.h"

#include <algorithm>
#include <cmath>

namespace cardora {

namespace {

constexpr double SWIPE_INCHES = 0.1;
constexpr double TAP_INCHES = 0.04;

} // namespace

EdgeDrawerDrag::Step EdgeDrawerDrag::follow(DisplayObject& drawer, const Touch& touch, bool isOnHandle,
                                            bool isOpen) {
    const double touchX = touch.position.x();
    if (touch.began()) {
        _startX = touchX;
        _srcX = drawer.x();
        _isIgnored = touchX < _stageWidth / 2;
        return _isIgnored ? Step::None : Step::Began;
    }
    if (_isIgnored)
        return Step::None;
    if (touch.moved()) {
        // With a stage of 1000 and an open width of 300, x stays between 700, open, and 1000,
        // shut.
        drawer.setX(std::clamp(_srcX + touchX - _startX, _stageWidth - _openWidth, _stageWidth));
        return Step::None;
    }
    if (!touch.ended())
        return Step::None;
    _isIgnored = true;
    const double distance = touchX - _startX;
    const double inch = device().facts.density;
    const bool isSwipe = isOpen ? distance > SWIPE_INCHES * inch : -distance > SWIPE_INCHES * inch;
    const bool isTap = isOnHandle && std::abs(distance) < TAP_INCHES * inch;
    // With a swipe or tap the answer is the opposite of isOpen. Without one it repeats isOpen,
    // which sends a half-dragged drawer back.
    return (isSwipe || isTap) != isOpen ? Step::Open : Step::Close;
}

} // namespace cardora
