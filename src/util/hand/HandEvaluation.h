#pragma once

#include "domain/Card.h"

#include <array>
#include <span>

namespace cardora {

/// The numbers that the servers use too. Type t is named by entry t - 1 of "ROOM.CARD_TYPE".
struct HandTypes {
    static constexpr int UNKNOWN = 1;
    static constexpr int HIGH_CARD = 2;
    static constexpr int PAIR = 3;
    static constexpr int TWO_PAIRS = 4;
    static constexpr int THREE_KIND = 5;
    static constexpr int STRAIGHT = 6;
    static constexpr int FLUSH = 7;
    static constexpr int FULL_HOUSE = 8;
    static constexpr int FOUR_KIND = 9;
    static constexpr int STRAIGHT_FLUSH = 10;

    /// Only the servers say this; an evaluation calls the hand a straight flush.
    static constexpr int ROYAL_FLUSH = 11;
};

using FiveCards = std::array<Card, 5>;

/// What two hole cards and a board amount to.
struct HandEvaluation {
    int type = HandTypes::UNKNOWN;

    /// The best five, weightiest first; `NO_CARD` fills up while fewer are known.
    FiveCards highCards{};

    /// The best five without their kickers.
    FiveCards keyCards{};

    /// Reads the first five board cards. A code that names no card counts as no card.
    [[nodiscard]] static HandEvaluation of(Card first, Card second, std::span<const Card> board);
};

} // namespace cardora
