#pragma once

#include "platform/core/Duration.h"

#include <algorithm>
#include <vector>

namespace cardora {

/// How long a series of frames took, by the real clock.
class FrameTimes {
public:
    /// `frame` returns whether it counts.
    template <class Frame>
    void measure(Frame frame) {
        measure(frame, [] { return Duration{}; });
    }

    /// The same, leaving out what the running count `aside` gains meanwhile: work that is not the frame's,
    /// though done on its thread.
    template <class Frame, class Aside>
    void measure(Frame frame, Aside aside) {
        const Duration asideBefore = aside();
        const auto start = std::chrono::steady_clock::now();
        if (frame())
            _times.emplace_back(std::chrono::steady_clock::now() - start - (aside() - asideBefore));
    }

    [[nodiscard]] int count() const { return int(_times.size()); }

    [[nodiscard]] Duration percentile(int percent) const {
        if (_times.empty())
            return {};
        auto sorted = _times;
        std::ranges::sort(sorted);
        return sorted[(sorted.size() - 1) * percent / 100];
    }

private:
    std::vector<Duration> _times;
};

} // namespace cardora
