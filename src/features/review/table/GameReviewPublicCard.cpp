/*
 * Shows up to five board cards in a row, all created once and reused for each hand. `refresh` has
 * to come before the next `showPublicCard`, which skips empty places and would leave old cards
 * there, and highlights come last because they look for cards already set.
 */
#include "features/review/table/GameReviewPublicCard.h"

#include "features/tabletop/cards/PokerCard.h"
#include "framework/Layout.h"

namespace cardora {

GameReviewPublicCard::GameReviewPublicCard() {
    setTouchable(false);
    const double step = layoutScale(PokerCard::SIZE.width() * CARD_SCALE + CARD_GAP);
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        _cards[i] = add<PokerCard>();
        _cards[i]->setScale(CARD_SCALE);
        _cards[i]->setX(step * double(i));
        _cards[i]->setVisible(false);
    }
}

QSizeF GameReviewPublicCard::boardSize() {
    return layoutScale(QSizeF(PokerCard::SIZE.width() * CARD_SCALE * 5 + 5 * CARD_GAP,
                              PokerCard::SIZE.height() * CARD_SCALE));
}

void GameReviewPublicCard::showPublicCard(std::span<const Card> cards) {
    // Stops at the shorter of the two, so extra cards are ignored.
    for (std::size_t i = 0; i < cards.size() && i < _cards.size(); ++i) {
        if (cards[i] == NO_CARD)
            continue;
        _cards[i]->setCard(cards[i]);
        _cards[i]->showCard();
        _cards[i]->setVisible(true);
    }
}

void GameReviewPublicCard::refresh() {
    for (const auto& card : _cards) {
        card->refresh();
        card->setVisible(false);
    }
}

void GameReviewPublicCard::hightLightPublicCard(Card card) {
    if (!Cards::isValid(card))
        return;
    for (const auto& place : _cards) {
        // Compared by value and suit; a card that is not on the board, such as one from the
        // winner's hand, lights nothing.
        if (place->value() == Cards::value(card) && place->variety() == Cards::suit(card)) {
            place->hightLightCard();
            return;
        }
    }
}

} // namespace cardora
