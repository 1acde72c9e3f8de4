#pragma once

#include "platform/core/Owner.h"
#include "platform/display/paint/Backdrop.h"
#include "platform/display/paint/DrawCommand.h"
#include "platform/display/paint/Retained.h"

#include <QRegion>

#include <optional>
#include <span>
#include <vector>

namespace cardora {

/// Paints the stage frame after frame, and only where it changed.
/// Changes are found by comparing each frame's draw commands with the last, so nothing stale can show.
class Renderer : public Owner {
public:
    Renderer();

    /// Records the stage as it is now, and gives the rectangles that differ from the frame before.
    [[nodiscard]] std::vector<QRect> prepareFrame();

    /// Paints the frame recorded last in `rect` of a painter that shows the frames painted before: of its
    /// pixels, those of the frame before may be kept.
    void paint(QPainter& painter, const QRect& rect);
    /// The same for all the rectangles of a frame on the CPU, a few rows at a time, which keeps Qt's painting
    /// on this thread; the bands of rectangles large together are painted side by side on a few threads of
    /// our own, as round a pop-up's panel that fades in over a table, whose change comes in many small ones.
    void paintInBands(QPainter& painter, std::span<const QRect> rects);

    /// What the copy kept beneath a shade takes.
    [[nodiscard]] qsizetype backdropBytes() const { return _backdrop.bytes(); }

private:
    /// Keeps the screen as it stands beneath a shade over all of it, where what lies above the shade
    /// changes, so that it is painted there over a copy of it instead of over everything beneath. `shown`
    /// is the frame before, and `runsBefore` its runs.
    void keepBackdrop(const QRect& viewport, const std::vector<DrawCommand>& shown,
                      const std::vector<KeptRun>& runsBefore);

    /// What painting a rectangle takes from the screen and from the backdrop.
    struct Pass {
        /// Where the screen already shows what lies beneath the shade.
        QRegion overScreen;
        /// Where the backdrop keeps it.
        QRegion overBackdrop;
    };

    /// Readies the painting of `rect`, taking what the screen shows there before anything is painted over it.
    Pass beginPass(QPainter& painter, const QRect& rect);
    /// Paints the frame recorded last in `rect`; it changes nothing but the painter's pixels.
    void paintPass(QPainter& painter, const QRect& rect, const Pass& pass) const;

    /// Copies into the backdrop the part of `rect` that the screen shows as it lies beneath the shade, and
    /// paints it there where the screen's pixels cannot be read.
    void takeBackdropFromScreen(QPainter& painter, const QRect& rect);

    /// Drops what the last frame showed and the large pictures that nothing else holds, and gives the heap's
    /// idle pages back.
    void forgetLastFrame();

    /// Paints all that lies beneath the shade again, without a copy of it.
    void forgetBackdrop();

    std::vector<DrawCommand> _commands;
    /// The runs of `_commands` that containers' kept drawings gave.
    std::vector<KeptRun> _runs;
    /// Where the shade is among the commands; the backdrop holds all before it.
    std::optional<std::size_t> _shade;
    Backdrop _backdrop;
    std::vector<DrawCommand> _beneath;
    /// Where the backdrop lags behind what lies beneath the shade, all of it hidden by opaque pop-ups above.
    QRegion _staleBackdrop;
    /// Where the screen shows the frame before, alike beneath the shade, as when the shade has just come:
    /// a pop-up that opens does not paint the screen beneath it once more.
    QRegion _screenShowsBeneath;
    /// Where the backdrop is still to be copied from the screen, which shows it there.
    QRegion _backdropOnScreen;
    /// What was given to paint and has not been painted yet, as a window may paint two frames at once.
    QRegion _unpainted;
};
} // namespace cardora
