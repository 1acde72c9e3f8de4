#pragma once

#include "devserver/features/Mailbox.h"

#include <map>
#include <optional>
#include <vector>

namespace cardora::devserver {

/// A gift that a test puts into an account's box.
struct HeldGift {
    int id = 0;
    /// Who presented it; empty for one the player bought.
    QString from{};
    /// Won gifts, such as a tournament's cup, are the player's for ever.
    bool isWon = false;
    /// Seconds from now until it expires, negative for an overdue one; 0 for ever.
    qint64 expiresIn = 0;
};

/// What a test gives an account besides the chips that every newcomer has, granted as the servers grant it:
/// props and gold through the ledger, gifts into the box and letters into the mailbox, so that the money
/// check of the whole game counts them like any other grant.
struct Goods {
    /// Counts by kind of `Prop`.
    std::map<int, int> props{};
    int gold = 0;
    int scratchTickets = 0;
    std::vector<HeldGift> gifts{};
    /// Delivered in this order, so the last is the newest; each is sent now.
    std::vector<Mail> letters{};
};

void grant(World& world, Account& account, const Goods& goods);

/// The figures that a test wants an account to hold, each left as it is where absent; the props of a kind
/// named are set, the rest kept.
struct Holding {
    std::optional<Chips> chips{};
    std::optional<Chips> bank{};
    std::optional<int> gold{};
    std::optional<int> points{};
    std::map<int, int> props{};
};

/// Makes the account hold those figures by the ledger, as a grant or a charge of each difference, without
/// telling the client.
void hold(World& world, Account& account, const Holding& holding);

} // namespace cardora::devserver
