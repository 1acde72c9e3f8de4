/*
 * Serves the slot link, which carries its login, the odds calculator and the slot machine. For the
 * odds, the body is read into checked cards, `Odds` works on those, and one packet goes back with
 * a figure for each listed type of hand. A malformed hand throws before anything is sent.
 */
#include "devserver/links/Servers.h"

#include "devserver/poker/Odds.h"
#include "devserver/room/SlotMachine.h"
#include "devserver/wire/PacketReader.h"

#include <algorithm>

namespace cardora::devserver {

namespace {

constexpr int FEWEST_CARDS = 2;
constexpr int MOST_CARDS = 7;

// The order is that of the figures in the packet, which carries no labels, so moving an entry
// changes what the client reads.
constexpr std::array LISTED_TYPES{HandType::RoyalFlush,   HandType::StraightFlush, HandType::FourOfAKind,
                                  HandType::FullHouse,    HandType::Flush,         HandType::Straight,
                                  HandType::ThreeOfAKind, HandType::TwoPairs};

Cards readCards(PacketReader body) {
    const int count = body.i32();
    if (count < FEWEST_CARDS || count > MOST_CARDS) {
        throw ProtocolError("a hand of the wrong size");
    }
    Cards cards;
    // The count was checked above, so the loop ends after at most seven cards.
    while (std::ssize(cards) < count) {
        const Card card = body.i32();
        // A repeated card is refused like an impossible one, as no deck holds it twice.
        if (!isCard(card) || std::ranges::count(cards, card) > 0) {
            throw ProtocolError("a card that is not in the deck");
        }
        cards.push_back(card);
    }
    return cards;
}

Packet oddsPacket(const Cards& cards) {
    const Odds odds(cards);
    Packet packet(SlotCommand::ODDS);
    for (const HandType type : LISTED_TYPES) {
        packet.i32(odds.hundredthsOfPercent(type));
    }
    return packet;
}

} // namespace

bool serveSlot(World& world, const ConnectionRef& connection, const Packet& packet) {
    switch (packet.command()) {
    // The result is dropped because a refused login is still a known command, and false would say
    // that it is not.
    case LINK_LOGIN: (void)logInByKey(world, *connection, packet); return true;
    case SlotCommand::CALCULATE: connection->send(oddsPacket(readCards(PacketReader(packet)))); return true;
    case SlotCommand::SPIN: spinSlot(world, *connection, PacketReader(packet)); return true;
    default: return false;
    }
}

} // namespace cardora::devserver
