/*
 * Counts how often each hand type comes up over all completions to seven cards, in two passes that
 * share one table of counts. The first goes through the values and weights each choice by the
 * number of suit combinations behind it, ignoring flushes. The second visits just the completions
 * that hold a flush and moves each from its counted type to its real one, so it has to run after
 * the first.
 */
#include "devserver/poker/Odds.h"

#include <algorithm>
#include <numeric>

namespace cardora::devserver {

namespace {

constexpr int CARDS_AT_SHOWDOWN = 7;
constexpr int FLUSH_LENGTH = 5;
constexpr std::int64_t WHOLE = 10'000;

} // namespace

// Before the flop there are two million boards. Counting by values alone and then correcting the few boards
// that make a flush gives the same figures from a twentieth of the work.
Odds::Odds(std::span<const Card> known) {
    const CardSet held(known);
    const int draws = CARDS_AT_SHOWDOWN - static_cast<int>(known.size());
    countValues(held, DEUCE, draws, 1);

    Cards stock = fullDeck();
    std::erase_if(stock, [&](Card card) { return held.contains(card); });
    // Seven cards cannot hold flushes in two suits, so no completion is corrected twice.
    for (int suit = 1; suit <= SUIT_COUNT; ++suit) {
        std::ranges::partition(stock, [&](Card card) { return suitOf(card) == suit; });
        recountFlushes(held, suit, stock, draws);
    }
}

std::int64_t Odds::ways(HandType type) const {
    return _ways[static_cast<int>(type)];
}

int Odds::hundredthsOfPercent(HandType type) const {
    const std::int64_t total = std::reduce(_ways.begin(), _ways.end());
    // Adding half the total rounds to nearest: 2 ways of 3 give 20,001 / 3 = 6667.
    return static_cast<int>((ways(type) * WHOLE + total / 2) / total);
}

void Odds::countValues(CardSet held, int value, int draws, std::int64_t weight) {
    if (draws == 0) {
        _ways[static_cast<int>(held.typeIgnoringSuits())] += weight;
        return;
    }
    // The values ran out with cards still to draw. Finished draws are tested first, so those
    // ending on an ace are counted.
    if (value > ACE) {
        return;
    }
    countValues(held, value + 1, draws, weight);

    int left = 0;
    for (int suit = 1; suit <= SUIT_COUNT; ++suit) {
        left += held.contains(makeCard(suit, value)) ? 0 : 1;
    }
    for (int suit = 1, taken = 0; suit <= SUIT_COUNT && taken < draws; ++suit) {
        if (const Card card = makeCard(suit, value); !held.contains(card)) {
            // Builds the number of ways to pick the suits: with four cards left the factor runs 4,
            // 6, 4, 1. Multiplying first keeps the division exact.
            weight = weight * (left - taken) / (taken + 1);
            ++taken;
            held = held.with(card);
            countValues(held, value + 1, draws - taken, weight);
        }
    }
}

/// The stock lists the cards of the suit first.
void Odds::recountFlushes(CardSet held, int suit, std::span<const Card> stock, int draws) {
    const int missing = FLUSH_LENGTH - held.countOfSuit(suit);
    if (missing > draws) {
        return;
    }
    if (draws == 0) {
        --_ways[static_cast<int>(held.typeIgnoringSuits())];
        ++_ways[static_cast<int>(held.type())];
        return;
    }
    for (std::size_t index = 0; index < stock.size(); ++index) {
        // Cards of the suit come first, so from here on no flush can be completed.
        if (missing > 0 && suitOf(stock[index]) != suit) {
            return;
        }
        // Passing on only the later cards visits each set once, not once per order.
        recountFlushes(held.with(stock[index]), suit, stock.subspan(index + 1), draws - 1);
    }
}

} // namespace cardora::devserver
