#pragma once

#include "domain/Card.h"
#include "platform/display/Sprite.h"

#include <array>
#include <span>

namespace cardora {

class PokerCard;

/// The board of a reviewed hand, with the cards of the winning hand lit.
class GameReviewPublicCard : public Sprite {
public:
    static constexpr double CARD_SCALE = 0.6;
    static constexpr double CARD_GAP = 8;

    GameReviewPublicCard();

    /// In screen pixels: the five cards, each with the gap after it.
    [[nodiscard]] static QSizeF boardSize();

    /// Turns up each card that was dealt; a place without one is left as it is.
    void showPublicCard(std::span<const Card> cards);
    /// Hides all five and takes their highlights off.
    void refresh();
    void cleanUp() { refresh(); }
    /// Lights the first card that is the same one, hidden or not.
    void hightLightPublicCard(Card card);

    [[nodiscard]] const PokerCard& card(int index) const { return *_cards[index]; }

private:
    std::array<Ref<PokerCard>, 5> _cards;
};

} // namespace cardora
