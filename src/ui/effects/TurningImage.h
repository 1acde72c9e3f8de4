#pragma once

#include "platform/display/Image.h"

namespace cardora {

/// A picture that turns about its centre for as long as it is on the stage. Its position is that centre.
class TurningImage : public Image {
public:
    /// `turnSpeed` is in radians per frame: see `turnsPerSecond`.
    TurningImage(const QString& pictureName, double turnSpeed);

    /// The speed that makes so many turns a second at the game's frame rate.
    [[nodiscard]] static double turnsPerSecond(double turns);

private:
    void turn();

    double _turnSpeed;
};

} // namespace cardora
