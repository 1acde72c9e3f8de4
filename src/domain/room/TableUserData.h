#pragma once

#include "domain/room/OperationResultData.h"

#include "platform/core/Ref.h"

#include <QString>

namespace cardora {

/// A seated player.
struct TableUserData {
    /// A seat's status is its last action.
    using Status = OperationResultData::Type;
    static constexpr Status SEAT_WAIT = OperationResultData::SEAT_WAIT;
    static constexpr Status SEAT_READY = OperationResultData::SEAT_READY;
    static constexpr Status SEAT_FLOD = OperationResultData::SEAT_FOLD;
    static constexpr Status SEAT_ALLIN = OperationResultData::SEAT_ALLIN;
    static constexpr Status SEAT_CHINPIN = OperationResultData::SEAT_CALL;
    static constexpr Status SEAT_SMALLBIND = OperationResultData::SEAT_SMALLBLIND;
    static constexpr Status SEAT_BIGBIND = OperationResultData::SEAT_BIGBLIND;
    static constexpr Status SEAT_CHECK = OperationResultData::SEAT_CHECK;
    static constexpr Status SEAT_RAISE = OperationResultData::SEAT_RAISE;

    static constexpr int NOBODY = -1;

    /// Whether this is the logged-in user; while there is none, whether this is the bottom seat.
    [[nodiscard]] bool isSelf() const;

    /// The logged-in player's card, made from the user record, for the player away from a seat.
    [[nodiscard]] static Ref<TableUserData> ofOwnRecord();

    int seatId = Seats::NONE;
    int uid = NOBODY;
    qint64 totalChips = 0;
    int exp = 0;
    int vip = 0;
    QString name;
    QString gender;
    QString photoUrl;
    int winRound = 0;
    int loseRound = 0;
    QString currentPlace;
    QString homeTown;
    int giftId = 0;
    qint64 seatChips = 0;
    qint64 betInChips = 0;
    Status operationStatus = SEAT_WAIT;
    int platFlag = 0;
};

} // namespace cardora
