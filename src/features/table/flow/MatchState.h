#pragma once

#include "platform/core/Duration.h"

#include <QString>

#include <optional>

namespace cardora {

/// How far the match at this table has come. It is forgotten when the table is left.
struct MatchState {
    /// The last start countdown and when it arrived, so that a banner counts on from it.
    struct Countdown {
        qint64 seconds = 0;
        Duration arrivedAt{};
    };

    bool isMatchStart = false;
    /// The player's result has come: a match ends once for the player.
    bool hasResult = false;
    /// Before the match's first standing.
    static constexpr QLatin1StringView UNRANKED{"0"};

    /// The player's place and the number of players, as "3/27".
    QString userRanking = UNRANKED;
    /// Announced during a hand; it applies from the next.
    std::optional<qint64> newSmallBlind;
    std::optional<Countdown> tournamentCountDown;
};

} // namespace cardora
