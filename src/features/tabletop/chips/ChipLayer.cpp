/*
 * Shows the bets and pots of a table as chip stacks with amount labels, and moves chips between
 * seats and pots. Bet stacks are indexed by seat id and can travel round the ring, whereas bet
 * labels are indexed by slot and stay put. Stack and label are updated by separate calls, so a
 * caller has to keep the two in step. At the end of a street, gather() sends the bets to the first
 * pot and fills the pots after a delay.
 */
#include "features/tabletop/chips/ChipLayer.h"

#include "features/tabletop/animation/BiggestCardTypeTip.h"
#include "features/tabletop/chips/BetInZone.h"
#include "features/tabletop/chips/ChipFlight.h"
#include "features/tabletop/chips/UserChip.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tabletop/seats/ring/RingGeometry.h"
#include "framework/Layout.h"
#include "framework/task/LoginTime.h"
#include "platform/motion/Tween.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr QPointF STACK_ON_LABEL{36, -14};
constexpr double TIP_ABOVE_FRONT_SEAT = 60;

QPointF betPlace(int slot) {
    return SeatManager::chipPositionV()[slot] + layoutScale(STACK_ON_LABEL);
}

QPointF centerOf(const UserSeat& seat) {
    // Goes by the slot the seat now occupies, not its id, so flights follow a ring that has
    // turned.
    return RingGeometry::instance().seatBounds(seat.positionId()).center();
}

bool isPot(int index) {
    return index >= 0 && index < ChipLayer::POT_PLACES;
}

Ref<BetInZone> addLabel(Sprite& layer, const TextFormat& format, QPointF position) {
    auto label = layer.add<BetInZone>(format);
    label->setPosition(position);
    label->setVisible(false);
    return label;
}

void showAmount(BetInZone& label, qint64 chips) {
    label.setChipLabel(chips);
    label.setVisible(true);
}

} // namespace

ChipLayer::ChipLayer() : _biggestCardTypeTip(make<BiggestCardTypeTip>()) {
    setTouchable(false);
    const RingGeometry& ring = RingGeometry::instance();
    for (int slot = 0; slot < Seats::COUNT; ++slot)
        _betLabels[slot] = addLabel(*this, BetInZone::whiteChipBitmapFontTextFormat(), ring.bets[slot]);
    for (int pot = 0; pot < POT_PLACES; ++pot)
        _potLabels[pot] = addLabel(*this, BetInZone::yellowChipBitmapFontTextFormat(), ring.pots[pot]);

    for (int seatId = 0; seatId < Seats::COUNT; ++seatId) {
        _userChips[seatId] = add<UserChip>();
        // Seat ids and slots coincide until moveStack() or placeStack() shifts a stack.
        placeStack(seatId, seatId);
    }
    // Added from last to first, so the first pot comes last in the child order.
    for (int pot = POT_PLACES - 1; pot >= 0; --pot) {
        _potChips[pot] = add<ChipStack>();
        _potChips[pot]->setPosition(ring.pots[pot] + layoutScale(STACK_ON_LABEL));
    }
    _biggestCardTypeTip->setPosition(stageWidth() / 2, ring.seats[RingGeometry::FRONT_SLOT].y() -
                                                           layoutScale(TIP_ABOVE_FRONT_SEAT));
}

// Bets

void ChipLayer::popChip(qint64 added, qint64 total, const UserSeat& seat) {
    _userChips[seat.seatId()]->moveToBet(added, total, centerOf(seat));
}

void ChipLayer::refreshBet(int seatId, qint64 chips) {
    if (Seats::isSeat(seatId))
        _userChips[seatId]->refreshBet(chips);
}

void ChipLayer::modifyBet(int slot, qint64 chips) {
    if (Seats::isSeat(slot))
        showAmount(*_betLabels[slot], chips);
}

void ChipLayer::hideAllBet() {
    for (const auto& label : _betLabels)
        label->setVisible(false);
}

void ChipLayer::clearBetStacks() {
    for (const auto& stack : _userChips)
        stack->refresh();
}

void ChipLayer::moveStack(int seatId, const std::vector<int>& slotsPassed, Duration duration) {
    if (slotsPassed.empty())
        return;
    // An empty list would make size() - 1 wrap round, hence the return above. {3, 4, 5} gives
    // guides at 3 and 4 and an end at 5.
    std::vector<QPointF> guides(slotsPassed.size() - 1);
    std::transform(slotsPassed.begin(), slotsPassed.end() - 1, guides.begin(), betPlace);
    tween(_userChips[seatId], duration).curveTo(guides, betPlace(slotsPassed.back()));
}

void ChipLayer::placeStack(int seatId, int slot) {
    // A stack still travelling would otherwise be carried on past the place set here.
    killTweensOf(_userChips[seatId]);
    _userChips[seatId]->setPosition(betPlace(slot));
}

void ChipLayer::closeStreet() {
    for (const auto& stack : _userChips)
        stack->setMovingBetChipInfo();
}

void ChipLayer::gather(const std::vector<qint64>& pots) {
    for (const auto& seat : SeatManager::userSeatV()) {
        UserChip& stack = *_userChips[seat->seatId()];
        // Bets head for the first pot even when there are several; showPots() divides the chips up
        // later.
        stack.moveToPot(_potChips.front()->position());
        // A quick player may have opened the next street already.
        if (!stack.hasBet())
            _betLabels[seat->positionId()]->setVisible(false);
    }
    // A newer gathering replaces a fill still pending. The list is captured by copy, since the
    // caller's may be gone when the timer fires.
    _potFill.cancel();
    _potFill = setTimeout(ChipFlight::MOVE_POT_DURATION, {this, [this, pots] { showPots(pots); }});
}

// Pots

void ChipLayer::showPots(const std::vector<qint64>& pots) {
    // Entries beyond POT_PLACES are ignored, and places beyond the list keep what they show.
    for (int index = 0; index < std::ssize(pots); ++index) {
        refreshPot(index, pots[index]);
        modifyPot(index, pots[index]);
    }
}

void ChipLayer::refreshPot(int index, qint64 chips) {
    if (isPot(index))
        _potChips[index]->showAmount(chips);
}

void ChipLayer::modifyPot(int index, qint64 chips) {
    if (isPot(index))
        showAmount(*_potLabels[index], chips);
}

void ChipLayer::hidePot(int index) {
    if (isPot(index))
        _potLabels[index]->setVisible(false);
}

void ChipLayer::hideAllPot() {
    for (const auto& label : _potLabels)
        label->setVisible(false);
}

void ChipLayer::movePotToSeat(int index, qint64 chips, const UserSeat& seat) {
    refreshPot(index, 0);
    hidePot(index);
    // An index that names no pot clears nothing and lets the chips start from the first pot.
    const QPointF pot = _potChips[isPot(index) ? index : 0]->position();
    _userChips[seat.seatId()]->moveToSeat(chips, pot, centerOf(seat));
}

void ChipLayer::showWinningHand(const QString& name, Duration lifetime) {
    addChild(_biggestCardTypeTip);
    _biggestCardTypeTip->setCardType(name);
    // Otherwise the timer of an earlier hand could take this one away too soon.
    _tipRemoval.cancel();
    _tipRemoval = setTimeout(lifetime, {_biggestCardTypeTip.get(), &DisplayObject::removeFromParent});
}

void ChipLayer::refresh() {
    // A pending fill would bring the old pots back after the clearing.
    _potFill.cancel();
    hideAllBet();
    hideAllPot();
    clearBetStacks();
    for (const auto& stack : _potChips)
        stack->reset();
    _biggestCardTypeTip->removeFromParent();
}

// Sends the stacks back to the slots of their ids but leaves amounts and labels as they are;
// refresh() clears those.
void ChipLayer::cleanUp() {
    _potFill.cancel();
    for (int seatId = 0; seatId < Seats::COUNT; ++seatId)
        placeStack(seatId, seatId);
}

} // namespace cardora
