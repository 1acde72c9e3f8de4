#pragma once

#include "features/wheel/face/Wheel.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace cardora {

/// The angle of the wheel's face under the pointer, in degrees from the start of slot 0.
[[nodiscard]] inline double angleUnderPointer(const Wheel& face) {
    const double turned = face.rotation() * 180 / std::numbers::pi;
    return std::fmod(720 - turned, 360);
}

/// The slot index that the pointer stands over, if it stands at least `margin` degrees clear of both edges.
[[nodiscard]] inline std::optional<int> slotUnderPointer(const Wheel& face, double margin) {
    const double angle = angleUnderPointer(face);
    const double within = std::fmod(angle, Wheel::SLOT_DEGREES);
    if (within < margin || within > Wheel::SLOT_DEGREES - margin)
        return std::nullopt;
    return int(angle / Wheel::SLOT_DEGREES);
}

} // namespace cardora
