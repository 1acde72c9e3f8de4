#pragma once

/// The game's look for what the widgets make by themselves: the dimming behind pop-ups, and scroll bars.
namespace cardora::ZoruraZezedTheme {

/// Needs the atlas "main-texture".
void install();

} // namespace cardora::ZoruraZezedTheme
