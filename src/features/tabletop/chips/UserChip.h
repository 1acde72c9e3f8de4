#pragma once

#include "platform/display/Sprite.h"

namespace cardora {

class ChipFlight;
class ChipStack;

/// One seat's bet of this street as a stack, and the chips that fly onto it, from it to the pot, and from a
/// pot to the seat. Points are given in the coordinates of the chip layer.
class UserChip : public Sprite {
public:
    UserChip();

    [[nodiscard]] bool hasBet() const { return _bet > 0; }

    void refreshBet(qint64 chips);
    void moveToBet(qint64 operationNeedChips, qint64 totalBetInChips, QPointF seat);

    /// Closes the street: the bet waits for `moveToPot`, and any later one belongs to the next street.
    void setMovingBetChipInfo();
    void moveToPot(QPointF pot);

    void moveToSeat(qint64 winChips, QPointF pot, QPointF seat);

    /// Empties the stack and ends every flight.
    void refresh();

private:
    void settle();

    Ref<ChipStack> _stack;
    Ref<ChipFlight> _arrivingBet;
    qint64 _bet = 0;
    qint64 _closedBet = 0;
};

} // namespace cardora
