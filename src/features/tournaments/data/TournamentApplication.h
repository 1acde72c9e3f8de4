#pragma once

#include <QString>

namespace cardora {

/// A sign-up for one run of a tournament with the fee chosen.
struct TournamentApplication {
    /// What the fee is paid in; 0 where the tournament offers no choice.
    enum PayType : int { NO_CHOICE = 0, CHIPS = 1, VX = 2, SCORE = 3, INVITATION = 5 };

    int mid = 0;
    qint64 time = 0;
    PayType payType = NO_CHOICE;

    /// "true" for a sign-up from a pushed tip.
    QString push = "false";
};

} // namespace cardora
