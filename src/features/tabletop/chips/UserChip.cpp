/*
 * Shows a seat's bet as a stack and launches the flights to and from it. `_bet` is the street in
 * play and `_closedBet` waits for the gathering; `settle` ends an arriving flight and shows their
 * sum.
 */
#include "features/tabletop/chips/UserChip.h"

#include "features/tabletop/chips/ChipFlight.h"

namespace cardora {

UserChip::UserChip() : _stack(add<ChipStack>()) {}

void UserChip::refreshBet(qint64 chips) {
    _bet = chips;
    settle();
}

void UserChip::moveToBet(qint64 operationNeedChips, qint64 totalBetInChips, QPointF seat) {
    // Lands an earlier flight first, so that `top` is measured on a stack that already includes
    // its chips.
    settle();
    _bet = totalBetInChips;
    const QPointF top = stackRise(_stack->numImages());
    _arrivingBet = add<ChipFlight>(takeOutChipInfos(operationNeedChips), ChipFlight::Way::Arriving,
                                   seat - position() - top);
    _arrivingBet->setPosition(top);
    _arrivingBet->landed.add({this, &UserChip::settle});
}

void UserChip::setMovingBetChipInfo() {
    // Added, not assigned: closing 100 and then 50 before a gathering leaves 150 to gather.
    _closedBet += std::exchange(_bet, 0);
}

void UserChip::moveToPot(QPointF pot) {
    const qint64 gathered = std::exchange(_closedBet, 0);
    if (gathered == 0)
        return;
    settle();
    add<ChipFlight>(takeOutChipInfos(gathered), ChipFlight::Way::Leaving, pot - position());
}

void UserChip::moveToSeat(qint64 winChips, QPointF pot, QPointF seat) {
    ChipInfos chips = takeOutChipInfos(winChips);
    for (ChipInfo& chip : chips)
        chip.position = pot + stackRise(1) - position();
    add<ChipFlight>(std::move(chips), ChipFlight::Way::Leaving, seat - position());
}

void UserChip::refresh() {
    _closedBet = 0;
    refreshBet(0);
    // Child 0 is the stack from the constructor; whatever lies above it is a flight.
    while (const auto flight = childAt(1))
        flight->dispose();
}

void UserChip::settle() {
    if (const auto flight = std::exchange(_arrivingBet, nullptr))
        flight->dispose();
    _stack->showAmount(_closedBet + _bet);
}

} // namespace cardora
