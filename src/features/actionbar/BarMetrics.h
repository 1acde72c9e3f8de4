#pragma once

/// The measures that the action bar's controls share, in screen pixels.
namespace cardora::BarMetrics {

/// The chat panel to the left of the bar is this wide, and so is the bar's right-hand column.
[[nodiscard]] double sideColumnWidth();

/// From the bar's left edge to the margin at the screen's right.
[[nodiscard]] double barWidth();
[[nodiscard]] double barHeight();
[[nodiscard]] double barLeft();

/// Of one of the three equal places for an action.
[[nodiscard]] int buttonWidth();
[[nodiscard]] int buttonGap();
[[nodiscard]] double slotX(int slot);

} // namespace cardora::BarMetrics
