/*
 * Lays two images over each other that turn in opposite directions, each taking 600 frames for a
 * full turn.
 */
#include "features/dealer/DealerSpark.h"

#include "ui/effects/TurningImage.h"

#include <numbers>

namespace cardora {

namespace {

/// In radians per frame.
constexpr double ROTATION_VELOCITY = std::numbers::pi / 300;

} // namespace

DealerSpark::DealerSpark() {
    add<TurningImage>("dealer-spark-2", -ROTATION_VELOCITY);
    add<TurningImage>("dealer-spark-1", ROTATION_VELOCITY);
    setTouchable(false);
}

} // namespace cardora
