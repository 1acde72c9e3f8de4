#pragma once

#include <QString>

namespace cardora {

/// How far the match at this table has come.
struct MatchState {
    bool isMatchStart = false;
    /// The player's place and the number of players, as "3/27".
    QString userRanking = "0";
};

} // namespace cardora
