#pragma once

#include <QtGlobal>

namespace cardora {

struct LoginSuccData;

/// Where the lucky pot is played, and why a ticket may be refused.
struct SuperLottoRules {
    enum Refusal : int {
        ERROR_CODE_SYSTEM_ERROR = 0x9431,
        ERROR_CODE_MOENY_NOT_ENOUGH,
        ERROR_CODE_NOT_IN_SEAT
    };

    /// Whether this table offers the lottery to the logged-in user.
    [[nodiscard]] static bool checkEnabled(const LoginSuccData& table);

    /// The least small blind of such a table; not a number when the server has sent nonsense.
    [[nodiscard]] static double minSmallBlind();
};

} // namespace cardora
