#pragma once

#include "platform/core/Ref.h"

namespace cardora {

class Sprite;

/// The width in design pixels that the pitch's pictures are drawn for; a wider screen stretches them.
inline constexpr double PENALTY_DESIGN_WIDTH = 960;

/// Where the goal of the penalty kick stands, in screen pixels: its left edge, its top and its width.
struct GoalPlace {
    double left;
    double top;
    double width;
};

/// The goal's place on a screen of the stage's size.
[[nodiscard]] GoalPlace goalPlace();

/// The static picture behind the penalty kick, composed once: the stands, the band above the pitch, the
/// tiled pitch with its cup and box lines, and the goal.
[[nodiscard]] Ref<Sprite> composePitch(const GoalPlace& goal);

} // namespace cardora
