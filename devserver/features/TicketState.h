#pragma once

#include "devserver/world/World.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace cardora::devserver {

class Keeper;

/// One scratch ticket as the server deals it: the two winning numbers and the eight cells, each a number and
/// the chips it pays. A winner holds one cell whose number is a winning number.
struct Ticket {
    bool wins = false;
    std::array<int, 2> winning{};
    std::array<std::pair<int, long long>, 8> cells{};
};

/// A prize that the winners list shows; its time in seconds of Unix time on the servers' calendar.
struct TicketWinner {
    QString nick;
    long long money = 0;
    long long time = 0;
};

/// The prizes that the accounts' tickets have paid, the latest first, as the winners list shows them.
struct ScratchWinners {
    static constexpr std::string_view KEPT_AS = "scratchWinners";
    static constexpr std::size_t LISTED = 20;

    std::vector<TicketWinner> latest{};
};

/// An account's scratch ticket dealt and not yet settled, and the ticket that a test has chosen for the next
/// deal. How many it holds is the account's holdings' count, which only the ledger moves.
struct TicketState {
    static constexpr std::string_view KEPT_AS = "tickets";

    std::optional<Ticket> held{};
    /// The held ticket's "sub" has taken it from the count.
    bool started = false;
    std::optional<Ticket> nextTicket{};
    int paidWinners = 0;
};

void keep(Keeper& keeper, TicketState& tickets);
void keep(Keeper& keeper, TicketWinner& winner);
void keep(Keeper& keeper, ScratchWinners& winners);

} // namespace cardora::devserver
