#pragma once

#include <QtGlobal>

namespace cardora {

/// What the action bar knows of the current betting round.
struct StreetBets {
    [[nodiscard]] bool isBehind() const { return currentMaxBetInChips > myBetInChips; }

    qint64 myBetInChips = 0;
    qint64 currentMaxBetInChips = 0;
    /// The highest bet less the own one, as far as the seat's chips reach.
    qint64 myCallNeedChips = 0;
    /// The most chips that one action has added.
    qint64 currentMaxRaiseChips = 0;
    /// Another seat has put in more since the player last acted.
    bool hasRaise = false;
    /// The player chose to fold, and did not just run out of time.
    bool isSelfFold = false;
};

} // namespace cardora
