/*
 * Counts the banner down once a second; each value set from outside restarts the timer.
 */
#include "features/tournaments/room/TournamentTip.h"

#include "framework/localization/Localization.h"
#include "util/Formatter.h"

namespace cardora {

TournamentTip::TournamentTip() : _tick(1s, {this, &TournamentTip::tick}) {}

void TournamentTip::setData(int seconds) {
    WaitingBanner::setData(seconds);
    _tick.reset();
    _tick.start();
}

void TournamentTip::tick() {
    // From 2 it shows 1, then 0, and the third tick stops the timer.
    if (data() == 0)
        return _tick.stop();
    // The base setter, since this class's own would restart the timer.
    WaitingBanner::setData(data() - 1);
}

QString TournamentTip::text() const {
    return Localization::getText("ROOM.TOURNAMENT_START_TIME_TIP", Formatter::secondTo0M0S(data()));
}

} // namespace cardora
