#pragma once

#include "platform/core/Timeout.h"

namespace cardora {

class GameRoomScreen;
class TableMoves;
struct HandState;
struct LottoPurchase;
struct UserSitDownData;
struct UserStandUpData;

/// Follows the players as they sit down and stand up, and offers a seat to the player who only watches.
class Seating : public Owner {
public:
    Seating(GameRoomScreen& screen, HandState& hand, TableMoves& moves)
        : _screen(screen), _hand(hand), _moves(moves) {}

    /// For a table that has just been laid out: seats the player, or offers a seat or another table.
    void welcome();
    void stop() { _autoSitDown.cancel(); }

    void userSitDown(const UserSitDownData& player);
    void userStandUp(const UserStandUpData& standUp);
    static void sitDownFail(int code);
    static void sendChipFail(int code);
    static void lottoBuySucceed(const LottoPurchase& purchase);

private:
    [[nodiscard]] bool sitsDownUnasked() const;
    void offerAnotherTable();
    /// The player who watches a full table has asked for another one.
    void quickChangeRoomTableHandler();
    void standUpSelf(qint64 money);

    GameRoomScreen& _screen;
    HandState& _hand;
    TableMoves& _moves;
    Timeout _autoSitDown;
};

} // namespace cardora
