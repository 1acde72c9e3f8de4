#pragma once

#include "platform/display/paint/DrawCommand.h"

#include <QRect>

#include <optional>
#include <vector>

namespace cardora {

/// Where a command paints anything: of a picture drawn pixel for pixel only its painted parts, as a frame
/// round a seat whose middle is clear, which comes and fades.
[[nodiscard]] std::vector<QRect> partsOf(const DrawCommand& command);

/// Where `after` paints otherwise than `before` when it is the same picture edited in place, as a countdown's
/// frame that is rubbed out a little in each frame; nothing when it is not such a picture, since anything
/// else about it may have changed.
[[nodiscard]] std::optional<std::vector<QRect>> changedInPlace(const DrawCommand& before,
                                                               const DrawCommand& after);

/// Whether the painter paints the command's pixels otherwise at the ends of a run than in its middle: a
/// picture turned or stretched, which it samples, or a fill that it blends. Such a command's pixels come out
/// the same only when all of it is painted at once.
[[nodiscard]] bool roundsByRuns(const DrawCommand& command);

} // namespace cardora
