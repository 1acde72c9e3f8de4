/*
 * Looks up screen places for the effects: a seat's bounds by way of its current position in the
 * ring, and the dealer's point from the stage width and the table top.
 */
#include "features/seateffects/EffectPlaces.h"

#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tabletop/seats/ring/RingGeometry.h"
#include "framework/Layout.h"

namespace cardora {

std::optional<QRectF> EffectPlaces::seat(int seatId) {
    const auto seat = SeatManager::getUserSeat(seatId);
    if (!seat)
        return std::nullopt;
    return RingGeometry::instance().seatBounds(seat->positionId());
}

QPointF EffectPlaces::dealer() {
    return {stageWidth() / 2, RingGeometry::instance().tableTop()};
}

} // namespace cardora
