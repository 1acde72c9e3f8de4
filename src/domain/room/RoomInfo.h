#pragma once

#include <QString>

#include <optional>

namespace cardora {

class Value;

/// A table and the room server that runs it.
struct RoomInfo {
    int tid = 0;
    QString ip;
    int port = 0;

    /// Only a private table has one.
    std::optional<QString> password;
    int roomStyle = 0;

    /// Reads `tid`, `ip` and `port`.
    [[nodiscard]] static RoomInfo parse(const Value& table);
};

} // namespace cardora
