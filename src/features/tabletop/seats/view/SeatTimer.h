#pragma once

#include "features/tabletop/seats/view/CountdownBrush.h"
#include "platform/display/Sprite.h"

namespace cardora {

class Image;
class RenderTexture;

/// The turn's countdown: a frame round the seat that is rubbed out clockwise, and goes from green to red.
/// It starts when it reaches the stage.
class SeatTimer : public Sprite {
public:
    /// The length of a turn, for all timers.
    static void setCountdown(int seconds);

    SeatTimer();

    /// A timer that does not run shows the whole green frame.
    [[nodiscard]] bool isRunning() const { return _isRunning; }
    void setRunning(bool running) { _isRunning = running; }

    /// Stops and fades out, then leaves the seat for the pool.
    void hide();
    /// Makes the frame whole again.
    void recycle();

private:
    void start();
    void stop();
    void onFrame();
    void onHidden();

    Ref<RenderTexture> _frame;
    Ref<Image> _canvas;
    Ref<Image> _eraser;
    CountdownBrush _brush;
    bool _isRunning = true;
};

} // namespace cardora
