#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace cardora::devserver {

/// Suit × 256 + value. Suits are 1 diamond, 2 club, 3 heart and 4 spade; values run from 2 to 14.
using Card = int;
using Cards = std::vector<Card>;
using HoleCards = std::array<Card, 2>;

inline constexpr Card NO_CARD = 0;
inline constexpr int SUIT_COUNT = 4;
inline constexpr int DEUCE = 2;
inline constexpr int ACE = 14;

constexpr Card makeCard(int suit, int value) {
    return suit * 256 + value;
}
constexpr int suitOf(Card card) {
    return card / 256;
}
constexpr int valueOf(Card card) {
    return card % 256;
}

constexpr bool isCard(Card card) {
    return suitOf(card) >= 1 && suitOf(card) <= SUIT_COUNT && valueOf(card) >= DEUCE && valueOf(card) <= ACE;
}

[[nodiscard]] Cards fullDeck();

/// Reads cards written as "As Td 7h 2c". Throws `std::invalid_argument` on anything else.
[[nodiscard]] Cards parseCards(std::string_view text);

} // namespace cardora::devserver
