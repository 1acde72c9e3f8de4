/*
 * Moves the user's money by the difference between the last counted stack and the new one. `take`
 * starts the count and `release` ends it; without a count, `follow` and `bringIn` do nothing.
 */
#include "features/tabletop/chips/OwnStake.h"

#include "domain/TutoriaUIStatusData.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/OwnSeat.h"
#include "features/tabletop/seats/SeatManager.h"
#include "framework/model/UserData.h"
#include "framework/support/Singleton.h"

namespace cardora {

OwnStake& OwnStake::instance() {
    return Singleton::getInstance<OwnStake>();
}

OwnStake::OwnStake() {
    supplyCountedOwnStack([] { return instance().counted(); });
}

void OwnStake::take(qint64 stack) {
    const bool holdsMoney = !LoginSuccData::isMatch(SeatManager::roomType()) && !isTutoriaRunning();
    _counted = holdsMoney && userData() ? std::optional(stack) : std::nullopt;
}

void OwnStake::release() {
    _counted = std::nullopt;
}

// With 1000 counted, `follow(1500)` adds 500 to the money. Had `bringIn(500)` come first, the
// count would already be 1500 and the money would stay.
void OwnStake::follow(qint64 stack) {
    const auto user = userData();
    if (!*_counted || !user)
        return;
    user->addMoney(stack - *std::exchange(*_counted, stack));
}

void OwnStake::bringIn(qint64 chips) {
    if (*_counted)
        **_counted += chips;
}

} // namespace cardora
