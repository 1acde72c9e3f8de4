/*
 * Turns touches on a translucent picture into clicks and runs its attention pulse. A touch arms
 * `_isClick` and straying too far clears it, so a release emits `triggered` only for an unbroken
 * press; moving back does not restore it.
 */
#include "features/tabletop/controls/RoomIconButton.h"

#include "framework/Layout.h"
#include "platform/motion/Tween.h"
#include "platform/widgets/Geometry.h"

namespace cardora {

namespace {

constexpr double RESTING_ALPHA = 0.5;
constexpr auto GLOW_SWING = 0.5s;
constexpr int GLOW_SWINGS = 10;

} // namespace

RoomIconButton::RoomIconButton(const QString& pictureName, double responseScale)
    : Image(pictureName), _responseScale(responseScale) {
    setAlpha(RESTING_ALPHA);
    touched.add({this, &RoomIconButton::onTouch});
}

void RoomIconButton::startGlow() {
    stopGlow();
    // The first swing is not a repeat, hence the minus one. Ten swings of 0.5 s last 5 s, and an
    // even number ends at the resting alpha.
    tween(this, GLOW_SWING).alpha(1).repeat(GLOW_SWINGS - 1).yoyo();
}

void RoomIconButton::stopGlow() {
    killTweensOf(this);
    setAlpha(RESTING_ALPHA);
}

void RoomIconButton::onTouch(const Touch& touch) {
    if (touch.began()) {
        killTweensOf(this);
        setAlpha(1);
        _isClick = true;
    } else if (touch.moved()) {
        const QRectF reach = localBounds() + layoutScale(paddingOf(_responseScale));
        if (!reach.contains(touch.positionIn(*this)))
            letGo();
    } else if (std::exchange(_isClick, false)) {
        triggered.emit();
        setAlpha(RESTING_ALPHA);
    }
}

void RoomIconButton::letGo() {
    _isClick = false;
    setAlpha(RESTING_ALPHA);
}

} // namespace cardora
