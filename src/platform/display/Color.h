#pragma once

#include <cstdint>

namespace cardora {

/// A colour as 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

/// How an object's pixels meet what lies beneath: `Add` brightens, `Erase` rubs out.
enum class BlendMode { Normal, Add, Erase };

} // namespace cardora
