#pragma once

#include "domain/Card.h"
#include "features/review/record/GameReviewBetData.h"
#include "platform/core/Ref.h"

#include <QString>
#include <QtGlobal>

namespace cardora {

struct GameOverData;

/// One player of a reviewed hand: his seat, his stack at the start, what he put in and what he won. The
/// hand's own data below is copied in by the detail view, since each of its rows is drawn by itself.
struct GameReviewPlayerListData {
    int seatId = Seats::NONE;
    int uid = -1;
    QString name;
    qint64 seatChips = 0;
    /// Over the whole hand, blinds included.
    qint64 betInChips = 0;
    int platFlag = 0;
    bool isWin = false;
    /// The first winner of the main pot.
    bool isBigWinner = false;
    qint64 winChip = 0;

    /// What the hand moved to the player: his shares of the pots less all that he put in.
    [[nodiscard]] qint64 movedChips() const { return winChip - betInChips; }

    Ref<const GameOverData> gameOverData;
    int selfSeatId = 0;
    Card selfCard1 = NO_CARD;
    Card selfCard2 = NO_CARD;
    StreetActions beforeFlopOperation;
    StreetActions flopCardOperation;
    StreetActions turnCardOperation;
    StreetActions riverCardOperation;
};

} // namespace cardora
