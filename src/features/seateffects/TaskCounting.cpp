/*
 * Compares the sending seat with the player's own, which is asked for only once the player is
 * known to sit.
 */
#include "features/seateffects/TaskCounting.h"

#include "domain/TutoriaUIStatusData.h"
#include "features/tabletop/seats/SeatManager.h"
#include "framework/model/UserData.h"

namespace cardora {

bool countsForTheTasks(int senderSeatId) {
    return userData() && SeatManager::selfInSeat() && senderSeatId == SeatManager::selfSeatId() &&
           !isTutoriaRunning();
}

} // namespace cardora
