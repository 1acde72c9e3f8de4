#pragma once

#include "platform/core/Duration.h"

#include <array>

/// How long the client takes to show what the croupier does, so that the croupier waits for it as a real
/// server's table does. The figures are the client's animations; the table's journeys hold the two together.
namespace cardora::devserver::ClientPace {

/// The client deals a card to a seat every 100 ms, twice round the table from the small blind.
constexpr Duration DEALING_A_CARD = 100ms;
/// A card flies 150 ms to its seat.
constexpr Duration CARD_FLIGHT = 150ms;
/// The player's pair, once the second has landed, rests half a second and then turns in 20 frames of the
/// client's 52 a second.
constexpr Duration TURNING_UP = 500ms + Seconds(20.0 / 52);

/// From the blinds until the last seat's hole cards have landed and, were they the player's, turned up.
[[nodiscard]] constexpr Duration dealing(int players) {
    return 2 * players * DEALING_A_CARD + CARD_FLIGHT + TURNING_UP;
}

/// How long the client runs the board out, by the street of the all-in.
constexpr std::array<Duration, 3> RUN_OUTS{7500ms, 5500ms, 3000ms};

} // namespace cardora::devserver::ClientPace
