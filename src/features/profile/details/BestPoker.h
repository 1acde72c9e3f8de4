#pragma once

#include "platform/display/Sprite.h"

#include <array>

namespace cardora {

class PokerCard;

/// The five cards of the player's best hand ever, in a row under the records.
class BestPoker : public Sprite {
public:
    static constexpr double CARD_SCALE = 0.6;
    /// From one card's left edge to the next one's, in design pixels.
    static constexpr double CARD_PITCH = 60;

    BestPoker();

    /// Takes the server's text: the hand's kind, then a hexadecimal suit and value for each card. Any other
    /// text, or a card that names none of the 52, hides the row.
    void setCardValue(const QString& val);

private:
    std::array<Ref<PokerCard>, 5> _cards;
};

} // namespace cardora
