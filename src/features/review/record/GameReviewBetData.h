#pragma once

#include "domain/room/OperationResultData.h"
#include "domain/room/Seats.h"

#include <array>
#include <vector>

namespace cardora {

/// One seat's actions in one round of betting, in the order played. Each keeps the seat's bet in that round
/// after it.
struct GameReviewBetData {
    std::vector<OperationResultData> gameBetDataVct;
};

/// A round of betting of a hand, by seat id.
using StreetActions = std::array<GameReviewBetData, Seats::COUNT>;

} // namespace cardora
