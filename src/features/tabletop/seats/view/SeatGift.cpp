/*
 * Shows a gift, or a button in its place, at one side of a seat and reports clicks through tapped.
 * placeFor sets this sprite's own position, which flyFrom relies on, so it has to come first.
 */
#include "features/tabletop/seats/view/SeatGift.h"

#include "features/tabletop/seats/UserSeat.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "ui/photos/GiftLoader.h"

namespace cardora {

namespace {

constexpr double GIFT_SCALE = 0.6;
constexpr auto FLIGHT = 1s;

/// The share of the button's width that juts out from the seat.
constexpr double OVERHANG = 0.6;
// Indexed by ring slot, so a slot must lie between 0 and Seats::COUNT - 1.
constexpr bool IS_ON_THE_LEFT[Seats::COUNT] = {true, true, true, false, true, true, false, false, false};

} // namespace

SeatGift::SeatGift() {
    _giftButton = add<Image>("room-gift-btn-default");
    _giftSprite = add<Sprite>();
    _giftSprite->setScale(GIFT_SCALE);
    touched.add({this, &SeatGift::onTouch});
}

void SeatGift::placeFor(int slot) {
    const double side = _giftButton->width();
    // With a button 50 wide, x is -30 on the left and the seat's width less 20 on the right, so 30
    // juts out either way.
    setX(IS_ON_THE_LEFT[slot] ? -OVERHANG * side : UserSeat::SEAT_WIDTH - (1 - OVERHANG) * side);
    setY((UserSeat::SEAT_HEIGHT - side) / 2);
}

void SeatGift::show(int giftId) {
    // A flight still under way would otherwise go on moving the sprite after it is reset for the
    // new gift.
    killTweensOf(_giftSprite);
    _giftSprite->setPosition(0, 0);
    _giftButton->setVisible(giftId == 0);
    GiftLoader::loadAndSetGift(_giftSprite, QString::number(giftId));
}

void SeatGift::flyFrom(QPointF start) {
    // The start is in the seat's coordinates and the gift is placed in this sprite's, hence the
    // subtraction.
    _giftSprite->setPosition(start - position());
    tween(_giftSprite, FLIGHT).moveTo({0, 0});
}

void SeatGift::onTouch(const Touch& touch) {
    touch.stopPropagation();
    if (_touchHelper.check(touch, *this) == TouchHelper::CLICK)
        tapped.emit();
}

} // namespace cardora
