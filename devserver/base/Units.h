#pragma once

#include "platform/core/Duration.h"

#include <cstdint>

namespace cardora::devserver {

using Chips = std::int64_t;
using Uid = std::int32_t;

/// The game's currency multiple, as its language file sets it ("COMMON.CURRENCY_MULTIPLE"): the chips of this
/// edition that make one of the base chips in which the game writes its fixed amounts. Every figure that the
/// servers and the game both reckon from it is reckoned from this one.
inline constexpr Chips CURRENCY_MULTIPLE = 10'000;

} // namespace cardora::devserver
