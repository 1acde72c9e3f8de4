#pragma once

#include "platform/display/Sprite.h"
#include "util/TouchHelper.h"

namespace cardora {

class Image;

/// The gift that a seat's occupant wears, or the button that stands in for it.
class SeatGift : public Sprite {
public:
    SeatGift();

    Signal<> tapped;

    /// Moves to the side of the seat that is free at that ring slot.
    void placeFor(int slot);
    /// 0 brings the button back.
    void show(int giftId);
    /// From a point in the seat's coordinates.
    void flyFrom(QPointF start);

private:
    void onTouch(const Touch& touch);

    Ref<Image> _giftButton;
    Ref<Sprite> _giftSprite;
    TouchHelper _touchHelper;
};

} // namespace cardora
