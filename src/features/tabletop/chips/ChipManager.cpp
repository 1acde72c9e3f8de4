/*
 * Forwards static calls to one chip layer held per login, so callers need no reference to it.
 * Paying the pots is the exception: `splitPrizePool` builds a payout from the game-over data and
 * the stored hand outcome, keeps it in the shared state and starts it. The payout then works on
 * the same layer by its own timers until its pots are paid or it is dropped.
 */
#include "features/tabletop/chips/ChipManager.h"

#include "features/tabletop/chips/ChipLayer.h"
#include "features/tabletop/chips/PotPayout.h"
#include "features/tabletop/chips/SeatCredits.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/support/Singleton.h"

namespace cardora {

namespace {

struct Chips {
    Ref<ChipLayer> layer = make<ChipLayer>();
    ChipManager::HandOutcome outcome;
    Ref<PotPayout> payout;
};

Chips& state() {
    return Singleton::ofThisLogin<Chips>();
}

ChipLayer& layer() {
    return *state().layer;
}

} // namespace

void ChipManager::initialize(Sprite& screen, int childIndex) {
    screen.addChildAt(state().layer, childIndex);
}

// A payout copies the outcome when it is built, so a new one counts from the next `splitPrizePool`
// and not for a payout under way.
void ChipManager::setHandOutcome(HandOutcome outcome) {
    state().outcome = std::move(outcome);
}

void ChipManager::popChip(qint64 operationNeedChips, qint64 totalBetInChips, const UserSeat& userSeat) {
    layer().popChip(operationNeedChips, totalBetInChips, userSeat);
}

void ChipManager::refreshBet(int seatId, qint64 chips) {
    layer().refreshBet(seatId, chips);
}

void ChipManager::modifyBet(int positionId, qint64 chips) {
    layer().modifyBet(positionId, chips);
}

void ChipManager::hideAllBet() {
    layer().hideAllBet();
}

void ChipManager::moveBetZoneSprite(const std::vector<int>& trackArr, Duration movieTime,
                                    const UserSeat& userSeat) {
    layer().moveStack(userSeat.seatId(), trackArr, movieTime);
}

void ChipManager::moveBetZoneSpriteNotAnimation(int positionId, const UserSeat& userSeat) {
    layer().placeStack(userSeat.seatId(), positionId);
}

void ChipManager::setMovingBetChipInfo() {
    layer().closeStreet();
}

void ChipManager::gatherPrizePool(const std::vector<qint64>& pots) {
    layer().gather(pots);
}

void ChipManager::splitPrizePool(const GameOverData& gameOverData) {
    const auto payout = make<PotPayout>(layer(), gameOverData.chipsPotsInfo, state().outcome);
    state().payout = payout;
    payout->startSplit();
}

void ChipManager::refreshPot(int index, qint64 chips) {
    layer().refreshPot(index, chips);
}

void ChipManager::modifyPot(int index, qint64 chips) {
    layer().modifyPot(index, chips);
}

void ChipManager::hidePot(int index) {
    layer().hidePot(index);
}

void ChipManager::hideAllPot() {
    layer().hideAllPot();
}

// Seat credits still waiting are left to land here, unlike in `cleanUp`.
void ChipManager::refresh() {
    state().payout = nullptr;
    layer().refresh();
}

void ChipManager::cleanUp() {
    state().payout = nullptr;
    // The credits run on timers of their own, so dropping the payout alone would still let them
    // change a seat's chips.
    SeatCredits::instance().dropAll();
    layer().cleanUp();
}

} // namespace cardora
