/*
 * Deals, shows, charges and settles an account's scratch tickets through the "ticket/..."
 * operations registered at the end. "use" puts a ticket in the account's TicketState without
 * touching the count, "sub" takes it from the count, and "reward" settles it, taking it from the
 * count itself if "sub" has not. The started flag links those two, so that a ticket is taken once
 * whichever of them comes first. Winning prizes also go into the world's ScratchWinners, which
 * "show" lists.
 */
#include "devserver/base/Keeper.h"
#include "devserver/features/TicketState.h"
#include "devserver/http/Site.h"
#include "devserver/world/World.h"

#include <QDateTime>

#include <limits>

namespace cardora::devserver {

namespace {

/// The price of a ticket in units of the currency multiple, as the game is told it.
constexpr int BUY_PRICE = 1;
constexpr Chips CELL_PRIZES[] = {5'000, 10'000, 20'000, 50'000, 100'000, 500'000, 1'000'000, 10'000'000};
constexpr int HIGHEST_NUMBER = 99;

/// Eight distinct cell numbers, none a winning number, then one cell of a winner given a winning number.
Ticket deal(Chance& chance) {
    Ticket ticket;
    ticket.wins = chance.percent(30);
    std::vector<int> numbers;
    // Ten distinct numbers are drawn: the first eight fill the cells and the last two are the
    // winning ones. As none repeats, a losing ticket cannot match by accident.
    while (numbers.size() < 10) {
        const int number = chance.between(1, HIGHEST_NUMBER);
        if (std::ranges::find(numbers, number) == numbers.end())
            numbers.push_back(number);
    }
    ticket.winning = {numbers[8], numbers[9]};
    for (int cell = 0; cell < 8; ++cell)
        ticket.cells[cell] = {numbers[cell], chance.oneOf(CELL_PRIZES)};
    // Only the cell's number is replaced and its chips stay. With winning numbers 7 and 42, a cell
    // of 15 and 50'000 may become 42 and 50'000, which prizeOf() then finds as the single match.
    if (ticket.wins)
        ticket.cells[chance.between(0, 7)].first = ticket.winning[chance.between(0, 1)];
    return ticket;
}

Value replyOf(const Account& account, const TicketState& tickets) {
    if (!tickets.held)
        return Value::object({{"ret", 0}, {"buyprice", BUY_PRICE}});
    const Ticket& ticket = *tickets.held;
    Value lose = Value::array();
    for (const auto& [number, chips] : ticket.cells)
        lose.append(Value::array({number, chips}));
    // "num" still includes the held ticket until "sub" or "reward" takes it from the count.
    return Value::object(
        {{"ret", 1},
         {"buyprice", BUY_PRICE},
         {"number", Value::object({{"num", account.scratchTickets()},
                                   {"tag", ticket.wins ? 1 : 0},
                                   {"win", Value::array({ticket.winning[0], ticket.winning[1]})},
                                   {"lose", lose}})}});
}

/// The chips of the cell that carries a winning number.
Chips prizeOf(const Ticket& ticket) {
    for (const auto& [number, chips] : ticket.cells) {
        if (std::ranges::find(ticket.winning, number) != ticket.winning.end())
            return chips;
    }
    // Reached by a losing ticket, whose cells share no number with the winning pair.
    return 0;
}

/// Takes one ticket from the account's count; false when it holds none.
[[nodiscard]] bool useTicket(World& world, Account& account) {
    return world.chargeGoods(account, World::Good::Ticket, 1);
}

} // namespace

void keep(Keeper& keeper, Ticket& ticket) {
    keeper("wins", ticket.wins)("winning", ticket.winning)("cells", ticket.cells);
}

void keep(Keeper& keeper, TicketWinner& winner) {
    keeper("nick", winner.nick)("money", winner.money)("time", winner.time);
}

// The held ticket and its started flag belong together: a held ticket that lost the flag would be
// taken from the count a second time.
void keep(Keeper& keeper, TicketState& tickets) {
    keeper("held", tickets.held)("started", tickets.started);
    keeper("nextTicket", tickets.nextTicket)("paidWinners", tickets.paidWinners);
}

void keep(Keeper& keeper, ScratchWinners& winners) {
    keeper("latest", winners.latest);
}

void addTickets(Site& site) {
    site.operation("ticket/use", [](const Call& call) {
        auto& tickets = call.account.state.get<TicketState>();
        // A ticket not yet settled is dealt again, so that reopening shows the same one.
        if (!tickets.held && call.account.scratchTickets() > 0) {
            // The exchange empties nextTicket, so a chosen ticket is dealt once and later deals
            // are by chance again.
            tickets.held = tickets.nextTicket ? *std::exchange(tickets.nextTicket, std::nullopt)
                                              : deal(call.world.chance);
            tickets.started = false;
        }
        return replyOf(call.account, tickets);
    });
    site.operation("ticket/get", [](const Call& call) { return Value(call.account.scratchTickets()); });
    site.operation("ticket/sub", [](const Call& call) {
        auto& tickets = call.account.state.get<TicketState>();
        // A repeated call changes nothing, as started is already set. If the charge fails, started
        // stays false and "reward" tries it again.
        if (tickets.held && !tickets.started && useTicket(call.world, call.account))
            tickets.started = true;
        return Value(call.account.scratchTickets());
    });
    site.operation("ticket/add", [](const Call& call) {
        constexpr Chips PRICE = BUY_PRICE * CURRENCY_MULTIPLE;
        // A count that holds all the tickets it can takes no more, and keeps the price.
        if (call.account.scratchTickets() == std::numeric_limits<int>::max() ||
            !call.world.chargeMoney(call.account, PRICE, World::Tell::Client))
            return Value(0);
        call.world.changeGoods(call.account, World::Good::Ticket, 1, World::Party::House);
        return Value(call.account.scratchTickets());
    });
    site.operation("ticket/reward", [](const Call& call) {
        auto& tickets = call.account.state.get<TicketState>();
        if (!tickets.held)
            return QString("0");
        // With three tickets, "sub" leaves two and this charge is skipped; without "sub" it is
        // made here. If it fails, the ticket stays held and unsettled.
        if (!tickets.started && !useTicket(call.world, call.account))
            return QString("0");
        // The ticket leaves the state before its prize is paid, so another "reward" finds none
        // held and answers "0".
        const Ticket ticket = *std::exchange(tickets.held, std::nullopt);
        tickets.started = false;
        if (!ticket.wins)
            return QString("0");
        const Chips prize = prizeOf(ticket);
        call.world.changeMoney(call.account, prize, World::Party::House, World::Tell::Client);
        ++tickets.paidWinners;
        std::vector<TicketWinner>& latest = call.world.state.get<ScratchWinners>().latest;
        latest.insert(latest.begin(), {call.account.nick, prize, call.world.calendar.unixTime()});
        // The minimum keeps resize() from padding a short list with blank winners: 3 entries stay
        // 3, while 21 become 20 and the oldest drops off.
        latest.resize(std::min(latest.size(), ScratchWinners::LISTED));
        return QString("1");
    });
    site.operation("ticket/show", [](const Call& call) {
        Value list = Value::array();
        for (const TicketWinner& winner : call.world.state.get<ScratchWinners>().latest)
            list.append(
                Value::object({{"nick", winner.nick}, {"money", winner.money}, {"time", winner.time}}));
        return list;
    });
}

} // namespace cardora::devserver
