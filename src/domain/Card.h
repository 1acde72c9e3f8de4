#pragma once

namespace cardora {

/// A card as the servers code it: suit × 256 + value, the values running from 2 to 14.
using Card = int;

inline constexpr Card NO_CARD = 0;

namespace Cards {

inline constexpr int DIAMOND = 1;
inline constexpr int CLUB = 2;
inline constexpr int HEART = 3;
inline constexpr int SPADE = 4;

inline constexpr int TWO = 2;
inline constexpr int TEN = 10;
inline constexpr int JACK = 11;
inline constexpr int QUEEN = 12;
inline constexpr int KING = 13;
inline constexpr int ACE = 14;

[[nodiscard]] constexpr Card of(int suit, int value) {
    return suit << 8 | value;
}
[[nodiscard]] constexpr int suit(Card card) {
    return card >> 8;
}
[[nodiscard]] constexpr int value(Card card) {
    return card & 0xFF;
}

/// False for `NO_CARD` and for any other code that names none of the 52 cards.
[[nodiscard]] constexpr bool isValid(Card card) {
    return suit(card) >= DIAMOND && suit(card) <= SPADE && value(card) >= TWO && value(card) <= ACE;
}

} // namespace Cards

} // namespace cardora
