#pragma once

namespace cardora::TipMargins {

/// How far from the screen's sides a banner at the top stands, in design pixels.
inline constexpr double PLAIN = 100;
/// A banner with a button keeps clear of the corners, where the screens keep their own buttons along the top:
/// at a table the stand-up and switch buttons on the left and the task and cash buttons on the right, each
/// within 168 of its edge with its touch margin. Over one of them, the banner's button would take a tap meant
/// for it.
inline constexpr double WITH_BUTTON = 176;

} // namespace cardora::TipMargins
