#pragma once

#include "platform/display/Image.h"

namespace cardora {

/// The arrow that points out the player's seat. It bounces above it a few times, and removes itself.
class SelfSeatArrow : public Image {
public:
    SelfSeatArrow();

    void bounceAbove(const QRectF& seat);
    void dismiss();

private:
    void arrowAnimation();

    double _restY = 0;
    bool _isFalling = true;
    int _bounces = 0;
};

} // namespace cardora
