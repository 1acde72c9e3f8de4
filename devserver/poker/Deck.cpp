/*
 * Hands out cards from a full deck, scripted ones by name and the rest at random, erasing each as
 * it goes so that none comes twice.
 */
#include "devserver/poker/Deck.h"

#include "devserver/base/Chance.h"

#include <stdexcept>
#include <string>

namespace cardora::devserver {

Cards Deck::take(std::string_view text) {
    Cards cards = parseCards(text);
    for (const Card card : cards) {
        // Nothing erased means that the card went earlier, perhaps in this same text.
        if (std::erase(_cards, card) == 0) {
            throw std::invalid_argument("a card is dealt twice: " + std::string(text));
        }
    }
    return cards;
}

void Deck::fill(Cards& cards, std::size_t count) {
    while (cards.size() < count) {
        cards.push_back(_chance.oneOf(_cards));
        std::erase(_cards, cards.back());
    }
}

} // namespace cardora::devserver
