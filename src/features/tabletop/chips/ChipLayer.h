#pragma once

#include "domain/room/Seats.h"
#include "platform/core/Timeout.h"
#include "platform/display/Sprite.h"

#include <array>

namespace cardora {

class BetInZone;
class BiggestCardTypeTip;
class ChipStack;
class UserChip;
class UserSeat;

/// Everything of chips that lies on the felt. Bet stacks go by seat id and follow their seats round the ring;
/// bet labels go by ring slot. A seat, slot or pot for which there is no place is ignored.
class ChipLayer : public Sprite {
public:
    static constexpr int POT_PLACES = 9;

    ChipLayer();

    void popChip(qint64 added, qint64 total, const UserSeat& seat);
    void refreshBet(int seatId, qint64 chips);
    void modifyBet(int slot, qint64 chips);
    void hideAllBet();
    void clearBetStacks();

    void moveStack(int seatId, const std::vector<int>& slotsPassed, Duration duration);
    void placeStack(int seatId, int slot);

    void closeStreet();
    void gather(const std::vector<qint64>& pots);

    void refreshPot(int index, qint64 chips);
    void modifyPot(int index, qint64 chips);
    void hidePot(int index);
    void hideAllPot();
    void movePotToSeat(int index, qint64 chips, const UserSeat& seat);

    void showWinningHand(const QString& name, Duration lifetime);

    void refresh();
    void cleanUp();

private:
    void showPots(const std::vector<qint64>& pots);

    std::array<Ref<BetInZone>, Seats::COUNT> _betLabels;
    std::array<Ref<BetInZone>, POT_PLACES> _potLabels;
    std::array<Ref<UserChip>, Seats::COUNT> _userChips;
    std::array<Ref<ChipStack>, POT_PLACES> _potChips;
    Ref<BiggestCardTypeTip> _biggestCardTypeTip;
    Timeout _potFill;
    Timeout _tipRemoval;
};

} // namespace cardora
