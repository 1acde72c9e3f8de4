#pragma once

#include "domain/Card.h"
#include "domain/room/Seats.h"

#include <QtGlobal>
#include <array>
#include <optional>

namespace cardora {

/// What the table knows of the running hand. All of it ends when the table is cleared for the next one.
struct CurrentHand {
    std::array<Card, 2> handCardArr{};
    /// The board as dealt, shown or not.
    std::array<Card, 5> publicCardArr{};
    /// The first board card that came during an all-in, and waits for the run-out.
    std::optional<int> firstWithheldCard;

    /// The player has no chips left to act with.
    bool selfAllIn = false;
    /// Nobody bets any more.
    bool allAllIn = false;
    /// Of this street.
    int lastRaiseSeatId = Seats::NONE;

    qint64 totalPrizePoolChips = 0;
    /// What the player has put in, and has won.
    qint64 totalBetChips = 0;
    qint64 totalWinChips = 0;
};

/// The running hand, and what outlasts it at this table.
struct HandState : CurrentHand {
    void forgetHand() { static_cast<CurrentHand&>(*this) = {}; }

    /// True until a new hand has begun since the last game over or snapshot.
    [[nodiscard]] bool handledGameOver() const { return currentRoundCount == tempRoundCount; }

    /// The numbers of the running hand, and of the last one that has ended.
    quint32 currentRoundCount = 0;
    quint32 tempRoundCount = 0;
    /// The table has been cleared, and no hand has begun since.
    bool gameRefresh = true;

    int userPlayGameCounts = 0;
    int userPlayGameWinCounts = 0;
    /// What the hands of this visit have moved to the player: won less put in.
    qint64 userPlayGameMoneyChange = 0;
    /// The visit that the last snapshot began has been summed up, or has ended with the login: a landing that
    /// no table login came before has no visit to tell of.
    bool isVisitTold = true;
};

} // namespace cardora
