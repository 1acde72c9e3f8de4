/*
 * Holds the seat whose turn it is, so that starting a turn always ends the one before, and times
 * the shake of the player's own cards within it.
 */
#include "features/tabletop/seats/TurnCountdown.h"

#include "domain/TutoriaUIStatusData.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tabletop/seats/view/SeatTimer.h"
#include "framework/model/UserData.h"
#include "framework/task/LoginTime.h"

namespace cardora {

namespace {
// With the usual 20 seconds the cards start to shake after 20 * 0.75 = 15, leaving 5 to act.
constexpr double CALM_SHARE = 0.75;
}

void TurnCountdown::setSeconds(int seconds) {
    _seconds = seconds;
    SeatTimer::setCountdown(seconds);
}

void TurnCountdown::start(const Ref<UserSeat>& seat) {
    stop();
    _seat = seat;
    if (!seat)
        return;
    seat->startTimer();
    if (seat->isSelf() && userData() && !isTutoriaRunning())
        _shakeCardTimeout =
            setTimeout(Seconds(_seconds * CALM_SHARE), {this, &TurnCountdown::shakeCardTimeout});
}

void TurnCountdown::stop() {
    cancelShake();
    // `_seat` is emptied before the seat is told, so a second `stop` finds nothing to do.
    if (const auto seat = std::exchange(_seat, nullptr)) {
        seat->stopTimer();
        seat->handCard()->stopShakeCard();
    }
}

void TurnCountdown::shakeCardTimeout() {
    // `_seat` can't be null here: it changes only after `stop` has cancelled this timeout.
    _seat->handCard()->shakeCard();
}

} // namespace cardora
