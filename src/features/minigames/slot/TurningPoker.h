#pragma once

#include "platform/display/Image.h"

namespace cardora {

/// One strip of the slot reel: a blur of cards that runs up its window while the reel spins.
/// A quarter of its picture shows at a time, and the window wraps round every few frames.
class TurningPoker : public Image {
public:
    explicit TurningPoker(const QString& pictureName = "slot-poker-shadow-skin");

    void startTurn();
    /// Puts the window back on the picture's last quarter.
    void stopTurn();

private:
    void turnOneStep();
    void showWindow();

    /// The window's top, in fractions of the picture's height.
    double _top = 0;
};

} // namespace cardora
