#pragma once

#include "util/hand/HandEvaluation.h"

namespace cardora {

/// Evaluates the player's own hand and keeps the last result, so that the best hand ever can be recorded.
class CalculateCardType : public HandTypes {
public:
    /// Gives the type, from `HIGH_CARD` to `STRAIGHT_FLUSH`.
    static int calculateType(Card handCard1, Card handCard2, std::span<const Card> board);

    /// Of the last evaluation.
    [[nodiscard]] static int cardType();
    [[nodiscard]] static FiveCards highCards();
    [[nodiscard]] static FiveCards keyCardArray();

    /// Sends "ROOM_SET_BEST_POKER" when the last evaluation beats the player's record or there is none yet.
    static void setBestPoker();
};

} // namespace cardora
