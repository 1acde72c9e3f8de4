/*
 * Finds a hand's actions by street and, once the results are in, works out each player's winnings
 * and bets from the pots and those actions. `caculateWinChips` does nothing until `gameOverData`
 * is set, so the recorder sets that first. The lookups of cards and players point into the hand
 * itself, and hold only while its lists stay unchanged.
 */
#include "features/review/record/GameReviewData.h"

#include "domain/room/GameOverData.h"

#include <algorithm>

namespace cardora {

StreetActions& GameReviewData::streetActions(int street) {
    return const_cast<StreetActions&>(std::as_const(*this).streetActions(street));
}

// A value outside FLOP to RIVER gives the actions before the flop, so there is no failing case.
const StreetActions& GameReviewData::streetActions(int street) const {
    switch (street) {
    case FLOP: return flopCardOperation;
    case TURN: return turnCardOperation;
    case RIVER: return riverCardOperation;
    default: return beforeFlopOperation;
    }
}

void GameReviewData::caculateWinChips() {
    if (!gameOverData)
        return;
    // Starting from zero keeps a second call from adding the same shares twice.
    for (auto& row : playerList) {
        row.isWin = row.isBigWinner = false;
        row.winChip = 0;
    }
    const auto& pots = gameOverData->chipsPotsInfo;
    for (std::size_t pot = 0; pot < pots.size(); ++pot) {
        const auto& winners = pots[pot].winner;
        for (std::size_t place = 0; place < winners.size(); ++place) {
            const GameOverData::Winner& winner = winners[place];
            for (auto& row : playerList) {
                if (row.seatId != winner.seatId)
                    continue;
                // Only the first winner of pot 0 is the big one. A seat that takes 300 from one
                // pot and 200 from another ends with a `winChip` of 500.
                row.isBigWinner |= pot == 0 && place == 0;
                row.isWin = true;
                row.winChip += pots[pot].perMoney;
            }
            if (gameOverData->playerList.empty() && winner.seatId == selfSeatId)
                gameOverData->playerList.push_back({.seatId = selfSeatId,
                                                    .card1 = selfHandCard1,
                                                    .card2 = selfHandCard2,
                                                    .cardType = winner.cardType});
        }
    }
    for (auto& row : playerList) {
        row.betInChips = 0;
        if (!Seats::isSeat(row.seatId))
            continue;
        // Each action holds the seat's running bet in its street, so only the last one counts: 20
        // then 60 before the flop and 40 on it make 100, not 120.
        for (int street = BEFORE_FLOP; street <= RIVER; ++street) {
            const auto& actions = streetActions(street)[row.seatId].gameBetDataVct;
            if (!actions.empty())
                row.betInChips += actions.back().betInChips;
        }
    }
}

std::span<const Card> GameReviewData::winningCards() const {
    if (!gameOverData || gameOverData->chipsPotsInfo.empty() ||
        gameOverData->chipsPotsInfo.front().winner.empty())
        return {};
    return gameOverData->chipsPotsInfo.front().winner.front().cards;
}

const GameReviewPlayerListData* GameReviewData::player(int seatId) const {
    const auto found = std::ranges::find(playerList, seatId, &GameReviewPlayerListData::seatId);
    return found == playerList.end() ? nullptr : &*found;
}

} // namespace cardora
