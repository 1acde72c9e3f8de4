/*
 * Plays one slot spin per request, from the stake to the reply, and counts spins and refusals in
 * the SlotMachine kept in the world's state. A line comes from the forced queue or a random draw,
 * slotMultiple prices it, and the money is settled before the queue or the counters move.
 */
#include "devserver/room/SlotMachine.h"
#include "devserver/base/Keeper.h"

#include "devserver/features/SlotLuck.h"
#include "devserver/poker/HandRank.h"
#include "devserver/wire/Commands.h"
#include "devserver/wire/Connection.h"
#include "devserver/wire/PacketReader.h"
#include "devserver/world/World.h"

#include <algorithm>
#include <map>

namespace cardora::devserver {

namespace {

constexpr int LINE_LENGTH = 5;

// A high card has no entry here, and slotMultiple turns that into 0.
const std::map<HandType, Chips> PAY_TABLE{
    {HandType::RoyalFlush, 10'000},
    {HandType::StraightFlush, 1'000},
    {HandType::FourOfAKind, 200},
    {HandType::FullHouse, 80},
    {HandType::Flush, 20},
    {HandType::Straight, 10},
    {HandType::ThreeOfAKind, 5},
    {HandType::TwoPairs, 3},
    {HandType::Pair, 1},
};

// Each card drawn leaves the deck, so a line holds no card twice and the upper bound of the pick
// shrinks with the deck.
Cards randomLine(World& world) {
    Cards deck = fullDeck();
    Cards line;
    while (std::ssize(line) < LINE_LENGTH) {
        const int pick = world.chance.between(0, int(deck.size()) - 1);
        line.push_back(deck[pick]);
        deck.erase(deck.begin() + pick);
    }
    return line;
}

} // namespace

// The multiple includes the stake itself: at a stake of 500 a pair wins 500 and changes nothing,
// two pairs win 1,500 for a net 1,000, and a high card loses the 500.
Chips slotMultiple(const Cards& line) {
    const auto paid = PAY_TABLE.find(rankHand(line).type);
    return paid == PAY_TABLE.end() ? 0 : paid->second;
}

void spinSlot(World& world, Connection& connection, PacketReader body) {
    // Read only to move the reader on to the stake; the account comes from the connection's own
    // uid.
    [[maybe_unused]] const int uid = body.i32();
    const Chips stake = body.i64();
    Account* account = world.account(connection.uid);
    if (!account || stake <= 0) {
        throw ProtocolError("a spin without a stake");
    }
    SlotMachine& machine = world.state.get<SlotMachine>();
    // Taken before the settlement, because the reply carries the old balance and the net change
    // side by side.
    const Chips before = world.balance(*account);
    const auto refuse = [&] {
        ++machine.refusals;
        connection.send(Packet(SlotCommand::REFUSED).i64(before).i64(stake).i64(0));
    };
    if (stake > account->money())
        return refuse();
    const bool forced = !machine.forcedLines.empty();
    const Cards line = forced ? machine.forcedLines.front() : randomLine(world);
    const Chips win = stake * slotMultiple(line);
    // The stake and the win settle as one move; the reply tells the client its money, so nothing is pushed.
    if (!world.settleMoney(*account, win - stake, World::Party::House))
        return refuse();
    // Dropped only once the money has settled, so a refused spin leaves the forced line for the
    // next one.
    if (forced)
        machine.forcedLines.pop_front();
    ++machine.spins;
    rewardLuckyLine(world, *account, line, win);
    Packet reply(SlotCommand::SPUN);
    reply.i64(stake).i64(win);
    for (const Card card : line) {
        reply.i16(card);
    }
    connection.send(reply.i64(before).i64(win - stake));
}

void keep(Keeper& keeper, SlotMachine& machine) {
    keeper("forcedLines", machine.forcedLines)("spins", machine.spins)("refusals", machine.refusals);
}

} // namespace cardora::devserver
