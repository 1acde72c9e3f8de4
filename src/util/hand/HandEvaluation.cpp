#include "util/hand/HandEvaluation.h"

#include <QVarLengthArray>

#include <algorithm>
#include <optional>

namespace cardora {

namespace {

constexpr int HAND_SIZE = 5;
constexpr int MOST_CARDS = 7;
constexpr int LOW_ACE = 1;

using CardList = QVarLengthArray<Card, MOST_CARDS>;
using Match = std::optional<HandEvaluation>;

// A selection sort, because the order it leaves among equal values decides which suits are shown and
// recorded.
CardList sortedByValue(Card first, Card second, std::span<const Card> board) {
    CardList cards{first, second};
    cards.append(board.data(), std::min<qsizetype>(std::ssize(board), HAND_SIZE));
    std::ranges::replace_if(cards, std::not_fn(&Cards::isValid), NO_CARD);
    for (auto place = cards.begin(); place != cards.end(); ++place)
        std::iter_swap(place, std::ranges::max_element(place, cards.end(), {}, &Cards::value));
    cards.removeAll(NO_CARD);
    return cards;
}

CardList cardsWith(const CardList& cards, int (*trait)(Card), int wanted) {
    CardList found;
    std::ranges::copy_if(cards, std::back_inserter(found), [=](Card card) { return trait(card) == wanted; });
    return found;
}

// Empty without five cards of one suit.
CardList flushCards(const CardList& cards) {
    for (int suit = Cards::DIAMOND; suit <= Cards::SPADE; ++suit) {
        if (const CardList suited = cardsWith(cards, &Cards::suit, suit); suited.size() >= HAND_SIZE)
            return suited;
    }
    return {};
}

// The cards that make the type come first, and the highest of the others fill up.
HandEvaluation handOf(int type, const CardList& making, const CardList& cards) {
    HandEvaluation hand{type};
    std::ranges::copy(making, hand.keyCards.begin());
    auto slot = std::ranges::copy(making, hand.highCards.begin()).out;
    for (const Card card : cards) {
        if (slot != hand.highCards.end() && !making.contains(card))
            *slot++ = card;
    }
    return hand;
}

// The run down from `top`, as far as it goes. Of equal values the fifth place takes the first, the others the
// last.
CardList runFrom(int top, const CardList& cards) {
    CardList run;
    for (int value = top; run.size() < HAND_SIZE; --value) {
        const CardList equals = cardsWith(cards, &Cards::value, value == LOW_ACE ? Cards::ACE : value);
        if (equals.isEmpty())
            break;
        run.append(run.size() == HAND_SIZE - 1 ? equals.first() : equals.last());
    }
    return run;
}

Match straight(int type, const CardList& cards) {
    for (int top = Cards::ACE; top >= HAND_SIZE; --top) {
        if (const CardList run = runFrom(top, cards); run.size() == HAND_SIZE)
            return handOf(type, run, cards);
    }
    return std::nullopt;
}

Match flush(CardList suited) {
    if (suited.isEmpty())
        return std::nullopt;
    suited.resize(HAND_SIZE);
    return handOf(HandTypes::FLUSH, suited, {});
}

// One group of equal values for each size asked for, the highest available each time.
Match groups(int type, const CardList& cards, std::initializer_list<int> sizes) {
    CardList making;
    for (const int size : sizes) {
        const auto group = std::ranges::find_if(cards, [&](Card card) {
            const CardList equals = cardsWith(cards, &Cards::value, Cards::value(card));
            return equals.size() >= size && !making.contains(equals.first());
        });
        if (group == cards.end())
            return std::nullopt;
        making.append(group, size);
    }
    return handOf(type, making, cards);
}

} // namespace

HandEvaluation HandEvaluation::of(Card first, Card second, std::span<const Card> board) {
    const CardList cards = sortedByValue(first, second, board);
    const CardList suited = flushCards(cards);
    const Match strongestFirst[] = {
        straight(HandTypes::STRAIGHT_FLUSH, suited),  groups(HandTypes::FOUR_KIND, cards, {4}),
        groups(HandTypes::FULL_HOUSE, cards, {3, 2}), flush(suited),
        straight(HandTypes::STRAIGHT, cards),         groups(HandTypes::THREE_KIND, cards, {3}),
        groups(HandTypes::TWO_PAIRS, cards, {2, 2}),  groups(HandTypes::PAIR, cards, {2}),
    };
    for (const Match& match : strongestFirst) {
        if (match)
            return *match;
    }
    return handOf(HandTypes::HIGH_CARD, {}, cards);
}

} // namespace cardora
