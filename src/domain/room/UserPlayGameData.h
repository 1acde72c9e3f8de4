#pragma once

#include <QtGlobal>

namespace cardora {

/// How the player's visit to a cash table went.
struct UserPlayGameData {
    /// The hands played, and those of them that were won.
    int userPlayGameCounts = 0;
    int userPlayGameWinCounts = 0;
    /// The chips that the player held as the visit began and as it ended.
    qint64 userBeforeOwnMoney = 0;
    qint64 userCurrentOwnMoney = 0;
    /// What the hands moved, the visit's result: purchases, gifts and bank moves are no part of it.
    qint64 userOwnMoneyChange = 0;
};

} // namespace cardora
