/*
 * Lays out five scaled cards so that the first and last touch the control's edges, whatever width
 * it has been given.
 */
#include "features/tabletop/cards/CardType.h"

#include "features/tabletop/cards/PokerCard.h"

namespace cardora {

CardType::CardType(double cardScale, double gap) : _cardScale(cardScale) {
    for (auto& view : _views) {
        view = add<PokerCard>();
        view->setScale(cardScale);
    }
    setSize(COUNT * PokerCard::CARD_WIDTH * cardScale + (COUNT - 1) * gap,
            PokerCard::CARD_HEIGHT * cardScale);
}

void CardType::setCards(const std::array<Card, COUNT>& cards) {
    for (int index = 0; index < COUNT; ++index)
        _views[index]->setCard(cards[index]);
}

void CardType::draw() {
    // Cards 40 wide with a gap of -10 give a width of 160 and a step of (160 - 40) / 4 = 30.
    const double step = (actualWidth() - PokerCard::CARD_WIDTH * _cardScale) / (COUNT - 1);
    for (int index = 0; index < COUNT; ++index)
        _views[index]->setX(index * step);
}

} // namespace cardora
