#pragma once

#include "devserver/base/Units.h"

#include <QString>

#include <variant>

namespace cardora::devserver {

class StandIn;

/// Dresses accounts in a picture at any address, as a player whose photo lies elsewhere would be, so that the
/// real game fetches it wherever that account is shown:
///
///     wear 100012 http://127.0.0.2:8600/photo.png      one account, by its uid
///     wear friends http://127.0.0.2:8600/photo.png     every friend of the player who logged in last
///
/// An address on another host than the servers' is kept as it stands.
struct WearOrder {
    struct Friends {};

    std::variant<Uid, Friends> wearer = Friends{};
    QString picture{};

    [[nodiscard]] static bool isOne(const QString& words);
    /// Reads "wear UID|friends ADDRESS". Throws `std::invalid_argument` with a sentence that says what is
    /// wrong.
    [[nodiscard]] static WearOrder parse(const QString& words);

    /// Throws `std::invalid_argument` when no such account, or no player, is there.
    void apply(StandIn& standIn) const;
};

} // namespace cardora::devserver
