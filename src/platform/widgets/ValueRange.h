#pragma once

#include <algorithm>

namespace cardora {

/// The span that the value of a slider or a progress bar moves in.
struct ValueRange {
    double minimum = 0;
    double maximum = 1;

    /// What is not a number counts as the minimum.
    [[nodiscard]] double clamp(double value) const { return std::max(minimum, std::min(value, maximum)); }

    /// From 0 at the minimum to 1 at the maximum; 0 in an empty range.
    [[nodiscard]] double shareOf(double value) const {
        return maximum > minimum ? (clamp(value) - minimum) / (maximum - minimum) : 0;
    }

    [[nodiscard]] double valueAt(double share) const {
        return share >= 1 ? maximum : clamp(minimum + share * (maximum - minimum));
    }

    bool operator==(const ValueRange&) const = default;
};

} // namespace cardora
