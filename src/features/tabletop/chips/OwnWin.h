#pragma once

#include <QtGlobal>

namespace cardora {

/// What follows when a pot goes to the player.
namespace OwnWin {

/// The banner and the dealer's voice, and for a good hand an offer to share it. The fanfare goes by the hand
/// that won this pot, the rest by the hand that the seat shows.
void celebrate(int potHandType, int seatHandType);

/// Reports what a hand has moved to the player when that beats the player's best win so far.
void reportAward(qint64 chips);

} // namespace OwnWin

} // namespace cardora
