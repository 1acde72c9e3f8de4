#pragma once

#include "domain/Card.h"
#include "platform/display/Sprite.h"

namespace cardora {

class Image;

/// A small card, face or back, for the rows and the board of the hand detail.
class SmallPokerCard : public Sprite {
public:
    [[nodiscard]] static constexpr int getCardValue(Card card) { return Cards::value(card); }
    [[nodiscard]] static constexpr int getCardVariety(Card card) { return Cards::suit(card); }

    SmallPokerCard();

    /// A code that names no suit leaves the face as it is.
    void setCard(Card card);
    [[nodiscard]] Card card() const { return _card; }
    [[nodiscard]] int value() const { return getCardValue(_card); }
    [[nodiscard]] int variety() const { return getCardVariety(_card); }

    void showCard();
    void showCardBack();
    [[nodiscard]] bool isFaceUp() const;
    void fadeCard();

private:
    Card _card = NO_CARD;
    Ref<Sprite> _face;
    Ref<Image> _number;
    Ref<Image> _suit;
    Ref<Image> _back;
    Ref<Image> _overlay;
};

} // namespace cardora
