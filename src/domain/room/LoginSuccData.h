#pragma once

#include "domain/Card.h"
#include "domain/Lists.h"
#include "domain/room/TableUserData.h"

#include <array>

namespace cardora {

/// The snapshot of a table that the room server sends at each login.
struct LoginSuccData {
    enum RoomType : int {
        ROOM_TYPE_FAST = -1,
        ROOM_TYPE_NONE,
        ROOM_TYPE_NORMAL,
        ROOM_TYPE_PROFESSIONAL,
        ROOM_TYPE_TOURNAMENT,
        ROOM_TYPE_KNOCKOUT,
        ROOM_TYPE_PROMOTION,
        ROOM_TYPE_TUTORIA = 98,
        ROOM_TYPE_SINGLE_GAME,
    };

    enum Level : int { ROOM_LEVEL_NEWER = 1, ROOM_LEVEL_PRIMARY, ROOM_LEVEL_INTERMEDIATE, ROOM_LEVEL_SENIOR };

    enum GameState : int {
        GAME_STATE_READY,
        GAME_STATE_PREFLOP_ROUND,
        GAME_STATE_FLOP_ROUND,
        GAME_STATE_TURN_ROUND,
        GAME_STATE_RIVER_ROUND,
        GAME_STATE_ROUND_OVER = 6,
    };

    /// Why a login was refused.
    enum Refusal : int {
        ERROR_LOGIN_MTKEY = 0x9001,
        ERROR_LOGIN_USER_DISABLE = 0x9002,
        ERROR_LOGIN_TABLE_ERR = 0x9003,
        ERROR_LOGIN_ROOM_FULL = 0x9004,
        ERROR_LOGIN_RECONN_ROOM = 0x9005,
        ERROR_LOGIN_OTHER_RELOGIN = 0x9006,
        ERROR_LOGIN_EXP_DISABLE = 0x9007,
        ERROR_LOGIN_SERVER_STOP = 0x9008,
        ERROR_LOGIN_KICKOUT = 0x9009,
        ERROR_LOGIN_PASSWORD_ERROR = 0x810A,
        ERROR_LOGIN_TABLE_NOTEXIST = 0x810B,
    };

    [[nodiscard]] static constexpr bool isMatch(int roomType) {
        return roomType >= ROOM_TYPE_TOURNAMENT && roomType <= ROOM_TYPE_PROMOTION;
    }

    qint64 smallBlind = 0;
    qint64 minBuyIn = 0;
    qint64 maxBuyIn = 0;

    /// Not sent with the snapshot: the table's screen fills it in for a knockout.
    int tableId = 0;
    QString tableName;
    RoomType roomType = ROOM_TYPE_NONE;
    Level tableLevel{};
    int tableFlag = 0;
    int maxSeatCount = 0;

    /// The seconds that a seat has to act.
    int betInExpire = 0;
    qint64 userChips = 0;

    GameState gameStatus = GAME_STATE_READY;
    quint32 roundCount = 0;
    int dealerSeatId = Seats::NONE;
    std::vector<qint64> chipsPots;
    std::array<Card, 5> publicCards{};
    RecordList<TableUserData> playerList;

    /// The seat to act. The three amounts hold only while there is one.
    int betInSeatId = Seats::NONE;
    qint64 callNeedChips = 0;
    qint64 minRaiseChips = 0;
    qint64 maxRaiseChips = 0;

    /// `handCard` holds the player's hole cards only while the flag is set.
    bool handCardFlag = false;
    std::array<Card, 2> handCard{};
};

} // namespace cardora
