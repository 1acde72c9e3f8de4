#pragma once

#include <array>

namespace cardora::devserver {

/// The gifts that can be worn at a table. A gift's id is its place in this list, counted from 1.
inline constexpr std::array GIFT_EMOJI{"🌹", "🍺",    "☕", "🍷", "🍹", "🍰", "🍜", "🍉", "🧸", "💐",
                                       "🍀", "🧧", "🏮", "🐱", "🐉", "💍", "💎", "👑", "🏆",    "🚗"};
inline constexpr int GIFT_COUNT = int(GIFT_EMOJI.size());

} // namespace cardora::devserver
