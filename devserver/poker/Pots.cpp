/*
 * Splits the gathered bets into pots by how much each live player staked, then finds the best
 * hands in each pot and divides it among them. Only inPots is counted, so gatherBets has to run
 * first. Players stay in the hand's clockwise order throughout, which decides who gets the odd
 * chips.
 */
#include "devserver/poker/Pots.h"

#include <algorithm>
#include <set>

namespace cardora::devserver {

namespace {

std::vector<Winner> bestHands(const Hand& hand, const std::vector<int>& contenders) {
    // The last live player wins without showing, so no hand type or cards are filled in.
    if (hand.liveCount() == 1) {
        return {Winner{.seat = contenders.front()}};
    }
    std::vector<Winner> winners;
    // Starts as Unshown, which is below every real hand, so the first contender always replaces
    // it.
    HandRank best;
    for (const int seat : contenders) {
        const Cards cards = cardsOf(hand, seat);
        const HandRank rank = rankHand(cards);
        if (rank > best) {
            best = rank;
            winners.clear();
        }
        if (rank == best) {
            winners.push_back({.seat = seat, .type = rank.type, .cards = bestFive(cards)});
        }
    }
    return winners;
}

void share(Payout& payout) {
    const Chips count = std::ssize(payout.winners);
    for (Chips place = 0; Winner & winner : payout.winners) {
        // A pot of 100 for three winners pays 34, 33 and 33.
        winner.prize = payout.amount / count + (place++ < payout.amount % count ? 1 : 0);
    }
}

} // namespace

std::vector<Pot> potsOf(const Hand& hand) {
    // Live players alone set the levels, sorted and without duplicates, so a folded stake never
    // opens a pot of its own.
    std::set<Chips> levels;
    for (const Player& player : hand.players()) {
        if (player.isLive()) {
            levels.insert(player.inPots);
        }
    }

    std::vector<Pot> pots;
    Chips floor = 0;
    for (const Chips level : levels) {
        // The last pot also takes what players who left had staked above everybody else.
        const Chips ceiling = level == *levels.rbegin() ? std::numeric_limits<Chips>::max() : level;
        Pot pot;
        for (const Player& player : hand.players()) {
            // Takes the slice of each stake between the two levels. With live stakes of 50, 100
            // and 100 and a folded 30, the first pot is 180 and the second 100.
            pot.amount += std::clamp(player.inPots, floor, ceiling) - floor;
            if (player.isLive() && player.inPots >= level) {
                pot.contenders.push_back(player.seat);
            }
        }
        // Before any bets are gathered the only level is 0, and no pot is listed.
        if (pot.amount > 0) {
            pots.push_back(pot);
        }
        floor = level;
    }
    return pots;
}

std::vector<Payout> payoutsOf(const Hand& hand) {
    std::vector<Payout> payouts;
    for (const Pot& pot : potsOf(hand)) {
        payouts.push_back({pot.amount, bestHands(hand, pot.contenders)});
        // Runs after the winners are known, as it divides by their number.
        share(payouts.back());
    }
    return payouts;
}

Cards cardsOf(const Hand& hand, int seat) {
    Cards cards = hand.board();
    std::ranges::copy(hand.player(seat).cards, std::back_inserter(cards));
    return cards;
}

} // namespace cardora::devserver
