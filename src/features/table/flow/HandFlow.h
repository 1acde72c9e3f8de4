#pragma once

#include "domain/Card.h"
#include "features/table/flow/Board.h"
#include "platform/core/Owner.h"

#include <QtGlobal>
#include <initializer_list>

namespace cardora {

class GameRoomScreen;
class HoleCardDeal;
class UserSeat;
struct GameStartData;
struct HandState;
struct OperationResultData;
struct OperationTurnToData;
struct TablePublicCard;

/// Plays a hand out as the server reports it: its start, the turns, the players' actions and the streets.
class HandFlow : public Owner {
public:
    HandFlow(GameRoomScreen& screen, HandState& hand, HoleCardDeal& deal)
        : _screen(screen), _hand(hand), _deal(deal) {}

    void gameStart(const GameStartData& start);
    void operationTurnTo(const OperationTurnToData& turn);
    void operationResult(const OperationResultData& result);
    void flopCard(const TablePublicCard& board);
    void turnCard(const TablePublicCard& board);
    void riverCard(const TablePublicCard& board);

    /// The pots, and the bets that lie before the seats.
    [[nodiscard]] qint64 getTotalChipsInTable() const;

private:
    void dealSelfIn(UserSeat& seat, const GameStartData& start);
    void noteAction(UserSeat& seat, const OperationResultData& result);
    void beginStreet(Board::Street street, std::initializer_list<Card> cards);

    GameRoomScreen& _screen;
    HandState& _hand;
    HoleCardDeal& _deal;
};

} // namespace cardora
