#pragma once

#include "bench/FrameTimes.h"
#include "platform/display/paint/Renderer.h"
#include "tests/support/TableJourney.h"

#include <algorithm>

namespace cardora {

/// The game against the stand-in as the real program meets it, with every frame painted on the CPU as the
/// window paints it. The frames leave out what the real program does not do in them: the stand-in's work,
/// which the real servers do elsewhere, and the waits for work beside the main thread at the tests' pace,
/// which the real program does not keep.
class PaintedGame : public TableJourney {
public:
    PaintedGame();

    /// The update and paint times of the frames in which `scene` painted anything.
    [[nodiscard]] FrameTimes measure(const std::function<void()>& scene);

    /// From now on paints one frame in `frames`, which shows all that changed since the last painting; the
    /// frames between are updated all the same.
    void paintEvery(int frames) { _paintEvery = std::max(frames, 1); }

protected:
    void runFrame() override;

private:
    void TestBody() override {}
    bool updateAndPaint();

    Renderer _renderer;
    QImage _screen;
    std::optional<FrameTimes> _times;
    int _paintEvery = 1;
    int _framesSincePainting = 0;
};

} // namespace cardora
