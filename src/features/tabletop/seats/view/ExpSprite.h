#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

/// The experience won or lost in a hand: an emblem with the signed amount under it.
class ExpSprite : public Sprite {
public:
    /// Where it rises, in design units left of the seat's left edge.
    static constexpr double LEFT_OF_SEAT = 50;

    explicit ExpSprite(int amount);

    /// A gain rises beside the seat and a loss sinks; then the sprite removes itself.
    void floatBeside(const QRectF& seat);

private:
    bool _isGain;
};

} // namespace cardora
