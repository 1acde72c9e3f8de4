#pragma once

namespace cardora {

/// Seat ids as the room server counts them.
namespace Seats {

inline constexpr int COUNT = 9;
inline constexpr int NONE = -1;

/// Receives chips and props like a seat.
inline constexpr int DEALER = 9;

[[nodiscard]] constexpr bool isSeat(int seatId) {
    return seatId >= 0 && seatId < COUNT;
}

} // namespace Seats

} // namespace cardora
