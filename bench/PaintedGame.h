#pragma once

#include "bench/FrameTimes.h"
#include "platform/display/paint/Renderer.h"
#include "tests/support/TableJourney.h"

namespace cardora {

/// The game against the stand-in, with every frame painted on the CPU as the window paints it.
class PaintedGame : public TableJourney {
public:
    PaintedGame();

    /// The update and paint times of the frames in which `scene` painted anything.
    [[nodiscard]] FrameTimes measure(const std::function<void()>& scene);

protected:
    void runFrame() override;

private:
    void TestBody() override {}
    bool updateAndPaint();

    Renderer _renderer;
    QImage _screen;
    std::optional<FrameTimes> _times;
};

} // namespace cardora
