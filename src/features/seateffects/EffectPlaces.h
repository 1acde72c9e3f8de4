#pragma once

#include <QRectF>

#include <optional>

namespace cardora {

/// Where the effects between the seats start and end, in screen pixels.
namespace EffectPlaces {

/// The seat where it stands in the ring; nothing for an id that names no seat.
[[nodiscard]] std::optional<QRectF> seat(int seatId);

/// The middle of the table's top edge.
[[nodiscard]] QPointF dealer();

} // namespace EffectPlaces

} // namespace cardora
