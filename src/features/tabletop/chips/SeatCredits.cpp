/*
 * Adds won chips to a seat's count after a delay, with one timer owner per seat so that one seat's
 * credits can be dropped without the others'. Model watches do the dropping: a room login clears
 * every seat, a game start the seats it lists, and a standing up the seat that was left.
 */
#include "features/tabletop/chips/SeatCredits.h"

#include "domain/ModelKeys.h"
#include "domain/room/GameStartData.h"
#include "domain/room/UserStandUpData.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/model/Model.h"
#include "framework/support/Singleton.h"
#include "framework/task/LoginTime.h"

namespace cardora {

SeatCredits& SeatCredits::instance() {
    return Singleton::getInstance<SeatCredits>();
}

SeatCredits::SeatCredits() {
    model().watchData(ModelKeys::ROOM_LOGIN_SUCC_DATA, {this, &SeatCredits::dropAll}, false);
    model().watchData(ModelKeys::ROOM_GAME_START_DATA, {this, &SeatCredits::onGameStart}, false);
    model().watchData(ModelKeys::ROOM_USER_STAND_UP_DATA, {this, &SeatCredits::onStandUp}, false);
}

void SeatCredits::creditLater(UserSeat& seat, qint64 chips, Duration delay) {
    if (seat.isEmpty())
        return;
    // The uid is checked again on landing, so the chips cannot go to someone who took the seat
    // meanwhile. The stack is also read then, which keeps changes made during the flight.
    const auto credit = [&seat, chips, receiver = seat.seatData()->uid] {
        if (seat.seatData()->uid == receiver)
            seat.setSeatChips(seat.seatData()->seatChips + chips);
    };
    setTimeout(delay, {&_pending[seat.seatId()], credit});
}

void SeatCredits::dropAll() {
    for (Owner& credits : _pending)
        credits.dropCallbacks();
}

void SeatCredits::drop(int seatId) {
    if (Seats::isSeat(seatId))
        _pending[seatId].dropCallbacks();
}

void SeatCredits::onGameStart(const Ref<GameStartData>& start) {
    if (!start)
        return;
    for (const auto& player : start->seatArray)
        drop(player.seatId);
}

void SeatCredits::onStandUp(const Ref<UserStandUpData>& leaver) {
    if (leaver)
        drop(leaver->seatId);
}

} // namespace cardora
