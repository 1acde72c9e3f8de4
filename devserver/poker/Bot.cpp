/*
 * Scores the acting player's cards on one rough scale, adds a random swing and compares the sum
 * with fixed thresholds. Before the flop the score comes from the hole cards alone, later from
 * what they add to the board. All-in is tried first, then a bet or raise, then a call. What is
 * left is a check, which Hand plays as a fold when there is a bet to call.
 */
#include "devserver/poker/Bot.h"

#include "devserver/base/Chance.h"
#include "devserver/poker/Pots.h"

#include <algorithm>

namespace cardora::devserver {

namespace {

// Strengths run from about 0, hopeless, to about 100, unbeatable.
constexpr int MOOD_SWING = 12;
constexpr int WORTH_A_BET = 58;
constexpr int WORTH_A_RAISE = 76;
constexpr int WORTH_ALL_IN = 96;
constexpr int BLUFF_PERCENT = 10;
constexpr int QUEEN = 12;
constexpr std::array POT_PERCENTS{50, 66, 75, 100};

int startingStrength(HoleCards cards) {
    const int high = std::max(valueOf(cards[0]), valueOf(cards[1]));
    const int low = std::min(valueOf(cards[0]), valueOf(cards[1]));
    if (high == low) {
        // Runs from 54 for deuces to 90 for aces.
        return 48 + 3 * high;
    }
    const bool isSuited = suitOf(cards[0]) == suitOf(cards[1]);
    // Ace-king suited makes 42 + 26 + 7 + 5 = 80, seven-deuce offsuit only 21 + 4 = 25.
    return 3 * high + 2 * low + (isSuited ? 7 : 0) + (high - low <= 2 ? 5 : 0);
}

bool drawsToFlush(const Hand& hand, const Player& player) {
    const CardSet cards(cardsOf(hand, player.seat));
    return hand.street() != Street::River &&
           std::ranges::any_of(player.cards, [&](Card card) { return cards.countOfSuit(suitOf(card)) == 4; });
}

int madeStrength(const Hand& hand, const Player& player) {
    const HandType own = rankHand(cardsOf(hand, player.seat)).type;
    // Taking off what the board makes by itself keeps a pair that everybody shares from counting
    // as the player's own.
    const int gain = static_cast<int>(own) - static_cast<int>(rankHand(hand.board()).type);
    const int high = std::max(valueOf(player.cards[0]), valueOf(player.cards[1]));
    if (gain == 0) {
        return drawsToFlush(hand, player) ? 54 : 14 + high;
    }
    // The cap stays below WORTH_ALL_IN, so even the best hand needs a lucky swing to shove.
    return std::min(38 + 15 * gain + (high >= QUEEN ? 7 : 0), 94);
}

/// The strength that a call needs: more for a large share of the pot, and more again for one of the stack.
int strengthToCall(Chips call, Chips pot, Chips stack) {
    // Calling 50 into a pot of 100 with a stack of 500 needs 20 + 16 + 3 = 39.
    return static_cast<int>(20 + 50 * call / (pot + call) + 30 * call / stack);
}

} // namespace

Move chooseBotMove(const Hand& hand, Chips bigBlind, Chance& chance) {
    // Throws when nobody is to act, so call this only while the hand has a turn.
    const Turn turn = hand.turn().value();
    const Player& player = hand.player(turn.seat);
    const Chips pot = hand.chipsInPlay();
    const bool isPreFlop = hand.street() == Street::PreFlop;
    const int strength = (isPreFlop ? startingStrength(player.cards) : madeStrength(hand, player)) +
                         chance.between(-MOOD_SWING, MOOD_SWING);

    if (strength >= WORTH_ALL_IN && player.stack <= 3 * pot) {
        return Move::allIn();
    }
    const bool opens = turn.call == 0 && (strength >= WORTH_A_BET || chance.percent(BLUFF_PERCENT));
    if (opens || (strength >= WORTH_A_RAISE && turn.call < player.stack / 6)) {
        const Chips raise = (pot + turn.call) * chance.oneOf(POT_PERCENTS) / 100;
        // The raise is cut to whole big blinds, but is at least one. With a pot of 90, 20 to call,
        // no bet yet and a big blind of 20, 75 percent gives 82, cut to 80, so the bot raises to
        // 100.
        return Move::raiseTo(player.bet + turn.call + std::max(raise - raise % bigBlind, bigBlind));
    }
    return strength >= strengthToCall(turn.call, pot, player.stack) ? Move::call() : Move::check();
}

} // namespace cardora::devserver
