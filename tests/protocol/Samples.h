#pragma once

#include <span>

namespace cardora {

/// A server's packet written by hand, in `RoomTest`'s notation, and what it must publish in `RoomLog`'s.
/// They are meant to arrive in order, at a player in seat 4. "{BUNDLE.NAME}" stands for that text.
struct Sample {
    int link;
    const char* packet;
    const char* published;

    /// The body's last bytes, which a server may leave out together.
    int optionalTail = 0;
};

[[nodiscard]] std::span<const Sample> samples();

} // namespace cardora
