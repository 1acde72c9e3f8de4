#pragma once

#include "domain/room/TableUserData.h"

namespace cardora {

/// A player who has just sat down, and so has neither bet nor acted.
struct UserSitDownData : TableUserData {
    /// Why a seat was refused.
    enum Refusal : int {
        ERROR_SIT_IP_EQUAL = 0x9103,
        ERROR_SIT_SELF_IS_SITTING = 0x9104,
        ERROR_SIT_BUYING = 0x9105,
        ERROR_SIT_SEATID = 0x9106,
        ERROR_SIT_IS_HAVE_USER = 0x9107,
        ERROR_SIT_IS_SEATING = 0x9108,
        ERROR_SIT_MONEY_TOO_BIG = 0x9109,
        ERROR_SIT_MONEY_TOO_POOR = 0x9110,
    };
};

} // namespace cardora
