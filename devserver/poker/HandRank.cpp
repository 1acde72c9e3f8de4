/*
 * Ranks up to seven cards with bit operations on one mask of values per suit. A flush is looked
 * for first, and without one the four masks are combined to find values held two, three or four
 * times. The rank packs the deciding values into one number, so comparing ranks compares hands.
 * The type functions repeat the same decisions without building that number and must stay in step
 * with the rank functions.
 */
#include "devserver/poker/HandRank.h"

#include <algorithm>
#include <bit>

namespace cardora::devserver {

namespace {

/// Bit v stands for the value v, so masks with equally many bits compare as their cards do.
using Values = std::uint32_t;

constexpr int HAND_SIZE = 5;

constexpr Values bitOf(int value) {
    return 1U << value;
}

Values highest(Values values, int count) {
    while (std::popcount(values) > count) {
        // Clears the lowest bit, so the smallest values go first; a mask with too few bits is kept
        // whole.
        values &= values - 1;
    }
    return values;
}

/// The top card of the highest straight, or none.
Values straightTop(Values values) {
    if ((values & bitOf(ACE)) != 0) {
        // The ace also counts as 1, which makes A-2-3-4-5 a straight with 5 on top.
        values |= bitOf(1);
    }
    // A bit survives only if the four values below it are set too. With 5 to 10 held, 9 and 10
    // survive and the 10 is kept.
    return std::bit_floor(values & values << 1 & values << 2 & values << 3 & values << 4);
}

HandRank ranked(HandType type, Values leading, Values kickers = 0) {
    // Values reach only bit 14, so both masks fit in 32 bits, and the kickers matter only when the
    // leading values are equal.
    return {type, leading << 16 | kickers};
}

HandRank rankFlush(Values values) {
    if (const Values top = straightTop(values)) {
        return ranked(top == bitOf(ACE) ? HandType::RoyalFlush : HandType::StraightFlush, top);
    }
    return ranked(HandType::Flush, highest(values, HAND_SIZE));
}

} // namespace

CardSet::CardSet(std::span<const Card> cards) {
    for (const Card card : cards) {
        *this = with(card);
    }
}

CardSet CardSet::with(Card card) const {
    CardSet larger = *this;
    // Adding a card that is already held changes nothing.
    larger._suits[suitOf(card) - 1] |= bitOf(valueOf(card));
    return larger;
}

bool CardSet::contains(Card card) const {
    return (_suits[suitOf(card) - 1] & bitOf(valueOf(card))) != 0;
}

int CardSet::countOfSuit(int suit) const {
    return std::popcount(_suits[suit - 1]);
}

HandRank CardSet::rank() const {
    // Seven cards that hold a flush are too few to hold a full house or four of a kind as well.
    for (const Values suit : _suits) {
        if (std::popcount(suit) >= HAND_SIZE) {
            return rankFlush(suit);
        }
    }
    return rankIgnoringSuits();
}

HandRank CardSet::rankIgnoringSuits() const {
    const auto [a, b, c, d] = _suits;
    const Values any = a | b | c | d;
    // Values held in at least two suits: both of the first two, both of the last two, or one from
    // each half.
    const Values twice = (a & b) | (c & d) | ((a | b) & (c | d));
    // Seven cards can hold two threes of a kind; only the higher one is kept here.
    const Values trips = std::bit_floor((a & b & (c | d)) | (c & d & (a | b)));
    const Values quads = a & b & c & d;

    if (quads != 0) {
        return ranked(HandType::FourOfAKind, quads, highest(any & ~quads, 1));
    }
    // Every value in trips is also in twice, so a difference means a second value to fill the
    // house. K-K-K-7-7-7-2 gives kings full of sevens.
    if (trips != 0 && twice != trips) {
        return ranked(HandType::FullHouse, trips, highest(twice & ~trips, 1));
    }
    if (const Values top = straightTop(any)) {
        return ranked(HandType::Straight, top);
    }
    if (trips != 0) {
        return ranked(HandType::ThreeOfAKind, trips, highest(any & ~trips, 2));
    }
    if (const Values pairs = highest(twice, 2); std::popcount(pairs) == 2) {
        // With three pairs the lowest may supply the kicker: A-A-K-K-Q-Q-J keeps a queen, not the
        // jack.
        return ranked(HandType::TwoPairs, pairs, highest(any & ~pairs, 1));
    }
    if (twice != 0) {
        return ranked(HandType::Pair, twice, highest(any & ~twice, 3));
    }
    return ranked(HandType::HighCard, highest(any, HAND_SIZE));
}

HandType CardSet::type() const {
    for (const Values suit : _suits) {
        if (std::popcount(suit) >= HAND_SIZE) {
            if (const Values top = straightTop(suit)) {
                return top == bitOf(ACE) ? HandType::RoyalFlush : HandType::StraightFlush;
            }
            return HandType::Flush;
        }
    }
    return typeIgnoringSuits();
}

HandType CardSet::typeIgnoringSuits() const {
    const auto [a, b, c, d] = _suits;
    const Values twice = (a & b) | (c & d) | ((a | b) & (c | d));
    const Values trips = (a & b & (c | d)) | (c & d & (a | b));
    if ((a & b & c & d) != 0) {
        return HandType::FourOfAKind;
    }
    // Trips may have two bits here. It must be cut to the highest for this comparison, or two
    // threes of a kind would equal twice and not count as a full house.
    if (trips != 0 && twice != std::bit_floor(trips)) {
        return HandType::FullHouse;
    }
    if (straightTop(a | b | c | d) != 0) {
        return HandType::Straight;
    }
    if (trips != 0) {
        return HandType::ThreeOfAKind;
    }
    // Nonzero only if more than one bit is set.
    if ((twice & (twice - 1)) != 0) {
        return HandType::TwoPairs;
    }
    return twice != 0 ? HandType::Pair : HandType::HighCard;
}

HandRank rankHand(std::span<const Card> cards) {
    return CardSet(cards).rank();
}

Cards bestFive(std::span<const Card> cards) {
    const HandRank best = rankHand(cards);
    Cards kept(cards.begin(), cards.end());
    std::ranges::stable_sort(kept, std::greater{}, valueOf);
    // Tries to drop the lowest cards first and keeps each removal that leaves the rank unchanged.
    // Going backwards keeps the indexes still to be tried valid after a removal.
    for (auto index = std::ssize(kept) - 1; index >= 0 && std::ssize(kept) > HAND_SIZE; --index) {
        Cards fewer = kept;
        fewer.erase(fewer.begin() + index);
        if (rankHand(fewer) == best) {
            kept = fewer;
        }
    }
    return kept;
}

} // namespace cardora::devserver
