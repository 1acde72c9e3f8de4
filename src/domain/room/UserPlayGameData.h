#pragma once

#include <QtGlobal>

namespace cardora {

/// How the player's visit to a cash table went.
struct UserPlayGameData {
    /// The hands played, and those of them that were won.
    int userPlayGameCounts = 0;
    int userPlayGameWinCounts = 0;
    qint64 userBeforeOwnMoney = 0;
    qint64 userCurrentOwnMoney = 0;
    qint64 userOwnMoneyChange = 0;
};

} // namespace cardora
