/*
 * Runs the journey's frames, painting them into an off-screen image, and times those painted while
 * `measure` plays a scene.
 */
#include "bench/PaintedGame.h"

#include "platform/core/Beside.h"
#include "platform/device/Device.h"

#include <QPainter>

namespace cardora {

PaintedGame::PaintedGame() : _screen(device().facts.screenSize, QImage::Format_RGB32) {
    // The bots chat and emote, and nothing is kept for a test to read back.
    server.world().settings.isLively = true;
    server.world().settings.keepsJournal = false;
}

FrameTimes PaintedGame::measure(const std::function<void()>& scene) {
    _times.emplace();
    scene();
    // Takes the series out and leaves none, so later frames run untimed.
    return *std::exchange(_times, std::nullopt);
}

void PaintedGame::runFrame() {
    // With `_paintEvery` at 8, seven frames only update, untimed, and the eighth also paints.
    if (++_framesSincePainting < _paintEvery) {
        TableJourney::runFrame();
        return;
    }
    _framesSincePainting = 0;
    if (_times)
        _times->measure([this] { return updateAndPaint(); },
                        [this] { return network.standInTime() + beside::waitedAtPace(); });
    else
        updateAndPaint();
}

bool PaintedGame::updateAndPaint() {
    TableJourney::runFrame();
    const auto damage = _renderer.prepareFrame();
    QPainter painter(&_screen);
    _renderer.paintInBands(painter, damage);
    // Without damage the frame is not counted.
    return !damage.empty();
}

} // namespace cardora
