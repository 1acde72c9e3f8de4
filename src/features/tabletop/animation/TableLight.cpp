/*
 * Aims a beam picture from its own position at a point, by turning and stretching it about the
 * middle of its top edge.
 */
#include "features/tabletop/animation/TableLight.h"

#include "platform/motion/Tween.h"

#include <cmath>
#include <numbers>

namespace cardora {

namespace {
constexpr double WIDENING = 1.5;
constexpr double FULL_TURN = 2 * std::numbers::pi;
} // namespace

TableLight::TableLight() : Image("room-table-light") {
    setPivot({localBounds().width() / 2, 0});
    setScaleX(WIDENING);
    setTouchable(false);
}

void TableLight::pointAt(QPointF target, Duration duration) {
    const QPointF reach = target - position();
    const double length = std::hypot(reach.x(), reach.y()) / localBounds().height();
    // At rotation 0 the beam hangs straight down, hence the swapped arguments; a target level with
    // it on the right gives minus a quarter turn.
    const double angle = std::atan2(-reach.x(), reach.y());

    killTweensOf(this);
    if (duration == Duration::zero()) {
        setRotation(angle);
        setScaleY(length);
        return;
    }
    // From 3.0 to -3.0 the difference of -6.0 becomes about 0.28, so the beam goes on to 3.28
    // instead of swinging nearly all the way back.
    tween(this, duration).rotation(rotation() + std::remainder(angle - rotation(), FULL_TURN)).scaleY(length);
}

} // namespace cardora
