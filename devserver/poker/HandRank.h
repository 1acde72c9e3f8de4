#pragma once

#include "devserver/poker/Card.h"

#include <compare>
#include <span>

namespace cardora::devserver {

/// Numbered as on the wire.
enum class HandType {
    Unshown = 1,
    HighCard,
    Pair,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalFlush,
};

/// The strength of a hand: the greater rank wins, and equal ranks split the pot.
struct HandRank {
    HandType type = HandType::Unshown;
    /// Orders hands of one type.
    std::uint32_t tieBreak = 0;

    auto operator<=>(const HandRank&) const = default;
};

/// Up to seven distinct cards, held as one bit for each value in each suit.
class CardSet {
public:
    CardSet() = default;
    explicit CardSet(std::span<const Card> cards);

    [[nodiscard]] CardSet with(Card card) const;
    [[nodiscard]] bool contains(Card card) const;
    [[nodiscard]] int countOfSuit(int suit) const;

    /// The rank of the best five cards.
    [[nodiscard]] HandRank rank() const;
    /// The rank that the values alone make, as if there were no flushes.
    [[nodiscard]] HandRank rankIgnoringSuits() const;

    /// The type of `rank` and of `rankIgnoringSuits`, without ordering the cards.
    [[nodiscard]] HandType type() const;
    [[nodiscard]] HandType typeIgnoringSuits() const;

private:
    std::array<std::uint32_t, SUIT_COUNT> _suits{};
};

[[nodiscard]] HandRank rankHand(std::span<const Card> cards);

/// The five that make the rank of five to seven cards, highest value first.
[[nodiscard]] Cards bestFive(std::span<const Card> cards);

} // namespace cardora::devserver
