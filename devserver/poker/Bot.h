#pragma once

#include "devserver/poker/Move.h"

namespace cardora::devserver {

class Chance;
class Hand;

/// A plausible move for the player to act, judged from that player's own cards, the board and the price.
[[nodiscard]] Move chooseBotMove(const Hand& hand, Chips bigBlind, Chance& chance);

} // namespace cardora::devserver
