#pragma once

#include "devserver/base/Units.h"

#include <QString>

#include <variant>

namespace cardora::devserver {

class StandIn;

/// Sends an account a letter of thanks that brings chips, invitation cards or both, which the player claims
/// from the mailbox as any other letter and which the world credits when claimed:
///
///     mail player chips 100000 cards 1     the player who logged in last
///     mail 100012 chips 20000              one account, by its uid
struct MailOrder {
    struct Player {};

    std::variant<Uid, Player> to = Player{};
    Chips chips = 0;
    int cards = 0;

    [[nodiscard]] static bool isOne(const QString& words);
    /// Reads "mail UID|player GOOD COUNT...". Throws `std::invalid_argument` with a sentence that says what
    /// is wrong.
    [[nodiscard]] static MailOrder parse(const QString& words);

    /// Throws `std::invalid_argument` when no such account, or no player, is there.
    void apply(StandIn& standIn) const;
};

} // namespace cardora::devserver
