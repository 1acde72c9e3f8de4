#pragma once

#include "domain/room/GameOverData.h"
#include "platform/core/Timeout.h"

namespace cardora {

class GameRoomScreen;
class TableOffers;
struct HandState;
struct ShowHandCardData;

/// Ends a hand: gathers the bets, opens the hands, runs a withheld board out, has the pots paid, and clears
/// the table. The server may begin the next hand at any moment, which cuts all of this short.
class Showdown : public Owner {
public:
    Showdown(GameRoomScreen& screen, HandState& hand, TableOffers& offers);

    void prizePoolInfo(const std::vector<qint64>& pots);
    void allIn();
    void gameOver(const GameOverData& result);
    void userShowHandCard(const ShowHandCardData& shown) const;

    /// Drops the steps that still wait.
    void stop();

private:
    void openHands() const;
    void closeSeats() const;
    void noteWinners();
    void noteWhatTheHandMoved();
    [[nodiscard]] bool canShowSelfHandCard() const;
    void tellOfBeatingAMaster() const;
    void offerHigherTable() const;

    /// Shows the street that begins with that board card; past the last one, goes on to the pots.
    void allInTimerHandler(int firstCard);
    void payAfter(Duration delay);
    void clearAfterPaying();
    void gatherPrizePoolComplete() const;

    GameRoomScreen& _screen;
    HandState& _hand;
    TableOffers& _offers;
    GameOverData _gameOverData;
    Timeout _gathering;
    Timeout _allInTimer;
    Timeout _paying;
    Timeout _clearing;
    /// Outlasts the hand and the table, but not the login.
    Timeout _offer;
};

} // namespace cardora
