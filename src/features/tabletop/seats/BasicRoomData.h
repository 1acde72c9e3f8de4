#pragma once

#include <span>

/// The seat ids that a table of each size uses, in the order in which they are searched.
namespace cardora::BasicRoomData {

inline constexpr int NINE_SEAT_LIST[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr int FIVE_SEAT_LIST[] = {0, 2, 4, 6, 8};
inline constexpr int TWO_SEAT_LIST[] = {2, 6};

/// Empty for a size that is not served.
[[nodiscard]] constexpr std::span<const int> seatList(int tableSize) {
    switch (tableSize) {
    case 9: return NINE_SEAT_LIST;
    case 5: return FIVE_SEAT_LIST;
    case 2: return TWO_SEAT_LIST;
    default: return {};
    }
}

} // namespace cardora::BasicRoomData
