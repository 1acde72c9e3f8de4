#pragma once

#include "features/review/record/GameReviewPlayerListData.h"

#include <array>
#include <span>
#include <vector>

namespace cardora {

/// One hand that the player was dealt into, as the review shows it: who played, every action by round of
/// betting and seat, the board, and a copy of the results.
struct GameReviewData {
    enum Street : int { BEFORE_FLOP, FLOP, TURN, RIVER };

    /// The round of betting being recorded.
    int gameStatus = BEFORE_FLOP;
    /// The local date as year-month-day without leading zeros, and the time as hour:minutes.
    QString gameStartTime1;
    QString gameStartTime2;
    int dealerSeatId = Seats::NONE;
    int selfSeatId = 0;
    Card selfHandCard1 = NO_CARD;
    Card selfHandCard2 = NO_CARD;
    /// Null until the hand is over. It may gain the player's own cards, see `caculateWinChips`.
    Ref<GameOverData> gameOverData;
    /// In the order of the seats at the start.
    std::vector<GameReviewPlayerListData> playerList;
    StreetActions beforeFlopOperation;
    StreetActions flopCardOperation;
    StreetActions turnCardOperation;
    StreetActions riverCardOperation;
    /// As dealt; no card where none was.
    std::array<Card, 5> publicCardArr{};

    [[nodiscard]] StreetActions& streetActions(int street);
    [[nodiscard]] const StreetActions& streetActions(int street) const;

    /// Works out who won what and what each put in. A hand won without a showdown gains the player's own
    /// cards among the shown ones, so that the review shows them.
    void caculateWinChips();

    /// The player of that seat, if he was dealt in.
    [[nodiscard]] const GameReviewPlayerListData* player(int seatId) const;

    /// The best five cards of the big winner, which the review lights; none before the end or without one.
    [[nodiscard]] std::span<const Card> winningCards() const;
};

} // namespace cardora
