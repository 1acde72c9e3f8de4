/*
 * Turns the server's text into five cards laid side by side. The row starts hidden, and
 * setCardValue() either shows all five or hides it, so a half-read hand is not seen.
 */
#include "features/profile/details/BestPoker.h"

#include "domain/Card.h"
#include "features/tabletop/cards/PokerCard.h"
#include "framework/Layout.h"

#include <optional>

namespace cardora {

namespace {

constexpr int TEXT_LENGTH = 11;

// Character 0 is skipped; card i takes its suit from 1 + 2i and its value from 2 + 2i, so the
// third card reads characters 5 and 6. One bad digit or card rejects the whole hand.
std::optional<std::array<Card, 5>> cardsOf(const QString& text) {
    if (text.size() != TEXT_LENGTH)
        return std::nullopt;
    std::array<Card, 5> cards{};
    for (int i = 0; i < int(cards.size()); ++i) {
        bool suitOk = false;
        bool valueOk = false;
        const int suit = text.mid(1 + 2 * i, 1).toInt(&suitOk, 16);
        const int value = text.mid(2 + 2 * i, 1).toInt(&valueOk, 16);
        cards[i] = Cards::of(suit, value);
        if (!suitOk || !valueOk || !Cards::isValid(cards[i]))
            return std::nullopt;
    }
    return cards;
}

} // namespace

BestPoker::BestPoker() {
    PokerCard::init();
    setTouchable(false);
    setVisible(false);
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        _cards[i] = add<PokerCard>();
        _cards[i]->setScale(CARD_SCALE);
        _cards[i]->setX(layoutScale(CARD_PITCH) * double(i));
    }
}

void BestPoker::setCardValue(const QString& val) {
    const auto cards = cardsOf(val);
    setVisible(cards.has_value());
    if (!cards)
        return;
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        _cards[i]->setCard((*cards)[i]);
        _cards[i]->showCard();
    }
}

} // namespace cardora
