/*
 * Turns degrees into radians: 180 gives pi, -90 gives -pi/2.
 */
#pragma once

#include <numbers>

namespace cardora {

[[nodiscard]] constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace cardora
