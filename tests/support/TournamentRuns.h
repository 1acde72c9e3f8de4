#pragma once

#include "platform/core/Duration.h"

namespace cardora {

class TableJourney;

/// A tournament run as a player takes it: signed up for on the main page once its entry is open, its hands
/// folded until it starts, and its tables broken up until the player sits at the last.
class TournamentRuns {
public:
    explicit TournamentRuns(TableJourney& journey) : _journey(journey) {}

    /// Signs up from the main page for the run `mid`, which now starts that long from now, paying as it asks,
    /// and returns once its table is shown.
    void enter(int mid, Duration startsIn) const;
    /// Folds through the hands dealt while the run waits for its start.
    void playUntilStarted() const;
    /// Leaves the player and one bot, whom the run's other table has room for, and returns once the player
    /// has been moved there.
    void moveToTheOtherTable() const;

private:
    TableJourney& _journey;
};

} // namespace cardora
