#pragma once

#include "platform/display/paint/DrawCommand.h"
#include "platform/display/paint/Retained.h"

#include <QRect>

#include <span>
#include <vector>

namespace cardora {

/// A frame's commands, and the runs of them that containers' kept drawings gave.
struct DrawnFrame {
    std::span<const DrawCommand> commands;
    std::span<const KeptRun> runs;
};

/// The rectangles of the screen in which `after` paints otherwise than `before`, kept apart where painting
/// them as one would cost more. Commands that are in both frames, in the same order, need no painting; a
/// picture edited in place needs it only where it changed; all others need it, but where a cover hides them
/// in both frames.
[[nodiscard]] std::vector<QRect> damageBetween(const DrawnFrame& before, const DrawnFrame& after);

} // namespace cardora
