/*
 * Builds the full deck and turns written cards into their numbers, rejecting a whole text if one
 * word in it is not a card.
 */
#include "devserver/poker/Card.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace cardora::devserver {

namespace {

constexpr std::string_view VALUE_LETTERS = "23456789TJQKA";
constexpr std::string_view SUIT_LETTERS = "dchs";

Card parseCard(const std::string& word) {
    // The word must not be empty; parseCards ensures that, as a successful read yields at least
    // one character.
    const auto value = VALUE_LETTERS.find(word.front());
    const auto suit = SUIT_LETTERS.find(word.back());
    if (word.size() != 2 || value == std::string_view::npos || suit == std::string_view::npos) {
        throw std::invalid_argument("not a card: " + word);
    }
    // Both letter strings are in numeric order, so "Td" has value 8 + 2 and suit 0 + 1, which
    // makes 266.
    return makeCard(static_cast<int>(suit) + 1, static_cast<int>(value) + DEUCE);
}

} // namespace

Cards fullDeck() {
    Cards deck;
    for (int suit = 1; suit <= SUIT_COUNT; ++suit) {
        for (int value = DEUCE; value <= ACE; ++value) {
            deck.push_back(makeCard(suit, value));
        }
    }
    return deck;
}

Cards parseCards(std::string_view text) {
    Cards cards;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        cards.push_back(parseCard(word));
    }
    return cards;
}

} // namespace cardora::devserver
