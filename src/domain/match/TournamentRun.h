#pragma once

#include <QString>

namespace cardora {

/// One run of a tournament: its id and its start as a Unix time.
struct TournamentRun {
    int mid = 0;
    qint64 time = 0;
};

/// How to reach the winner of a real prize.
struct TournamentContact {
    TournamentRun run;
    QString email;
    QString tel;
};

} // namespace cardora
