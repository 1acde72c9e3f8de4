#pragma once

namespace cardora::devserver {

/// What the servers saw an account do, besides its hands, for the day's tasks to check. Each feature that
/// serves such a deed counts it here.
struct Deeds {
    int gifts = 0;
    int props = 0;
    int speakers = 0;
    int tickets = 0;
    int boxes = 0;
    /// Match tables sat at, and sit-and-go matches won.
    int knockouts = 0;
    int tournaments = 0;
    int knockoutWins = 0;
};

} // namespace cardora::devserver
