/*
 * Gives effects their places on the stage, read from the seat layout or measured down from the
 * first seat position.
 */
#include "features/table/effects/EffectPlaces.h"

#include "features/table/seats/SeatManager.h"
#include "features/table/seats/UserSeat.h"
#include "features/table/seats/ring/RingGeometry.h"
#include "framework/Layout.h"

namespace cardora {

namespace {
constexpr double TABLE_BELOW_TOP_SEATS = 84;
}

std::optional<QRectF> EffectPlaces::seat(int seatId) {
    const auto seat = SeatManager::getUserSeat(seatId);
    if (!seat)
        return std::nullopt;
    // Bounds go by position id, so the seat must be found first.
    return RingGeometry::instance().seatBounds(seat->positionId());
}

QPointF EffectPlaces::dealer() {
    return {stageWidth() / 2, SeatManager::seatPositionV()[0].y() + layoutScale(TABLE_BELOW_TOP_SEATS)};
}

} // namespace cardora
