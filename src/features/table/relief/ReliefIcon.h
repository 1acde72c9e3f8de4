#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Label;

/// A heap of chips in a glow. While a discount holds it also carries a tag and the time left.
class ReliefIcon : public Sprite {
public:
    /// In design pixels.
    static constexpr double SIDE = 210;

    ReliefIcon();

    void setDiscount(std::optional<int> percent);
    void setTimeLeft(int seconds);

private:
    Ref<Sprite> _offer;
    Ref<Label> _percent;
    Ref<Label> _timeLeft;
};

} // namespace cardora
