#pragma once

#include "devserver/world/Stakes.h"

#include <QString>

#include <optional>

#include <vector>

namespace cardora::devserver {

/// How a table plays: its size, stakes, clock and prices. Fixed when the table opens.
struct TableRules {
    static constexpr int NORMAL = 1;
    static constexpr int FAST = 2;
    static constexpr int CASH_TABLE = 1;
    static constexpr int TOURNAMENT_TABLE = 3;
    static constexpr int KNOCKOUT_TABLE = 4;

    int seats = 5;
    Chips smallBlind = 50'000;
    Field field = Field::Primary;
    int flag = NORMAL;
    /// The largest buy-in as a multiple of the smallest.
    int buyInRatio = 20;
    Duration turnTime = std::chrono::seconds(20);
    /// From a hand's end to the next one's start. Without it, as long as the client takes to show the result.
    std::optional<Duration> pause{};
    /// No hand starts while only bots are seated.
    bool waitsForPerson = true;
    Chips emotePrice = 0;
    /// A cash table, or that of a tournament (whose id is the table's level) or of a sit-and-go.
    int roomType = CASH_TABLE;
    std::optional<int> level{};
    /// The match's own room server.
    int serverPort = 0;
    /// The owner and the password of a private table.
    Uid owner = 0;
    QString password{};

    /// A smaller table spreads its seats over the nine places.
    [[nodiscard]] std::vector<int> seatIds() const {
        switch (seats) {
        case 2: return {2, 6};
        case 5: return {0, 2, 4, 6, 8};
        default: return {0, 1, 2, 3, 4, 5, 6, 7, 8};
        }
    }

    [[nodiscard]] Chips minBuyIn() const { return smallBlind * SMALL_BLINDS_IN_MIN_BUY_IN; }
    [[nodiscard]] Chips maxBuyIn() const { return minBuyIn() * buyInRatio; }
    [[nodiscard]] Chips dealerTip() const { return smallBlind; }
    [[nodiscard]] Chips lottoPrice() const { return smallBlind; }
};

} // namespace cardora::devserver
