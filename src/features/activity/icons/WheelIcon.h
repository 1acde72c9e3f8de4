#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class Image;

/// The lucky wheel's icon. A light runs round its lamps while there are spins left; then all of them are lit.
class WheelIcon : public Sprite {
public:
    WheelIcon();

    void setCompleted(bool isCompleted);
    void advanceTime(Duration elapsed);

private:
    void followClock();

    /// Where the light stands, the same on every wheel.
    static inline int _degree = 0;

    std::vector<Ref<Image>> _lights;
    bool _completed = false;
};

} // namespace cardora
