#pragma once

namespace cardora {

struct CurrentHand;

/// Shows the board street by street, and tells the player what his cards make with it.
namespace Board {

/// A street is known by the number of board cards that lie open after it.
enum Street { FLOP = 3, TURN = 4, RIVER = 5 };

[[nodiscard]] constexpr int firstCardOf(Street street) {
    return street == FLOP ? 0 : street - 1;
}

/// Turns the street's cards over, as the dealer announces it.
void reveal(const CurrentHand& hand, Street street);

/// Names the player's best hand with the first `boardCards` of the board.
void nameOwnHand(const CurrentHand& hand, int boardCards);
void askForOdds(const CurrentHand& hand, int boardCards = 0);

} // namespace Board

} // namespace cardora
