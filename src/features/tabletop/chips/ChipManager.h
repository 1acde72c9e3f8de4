#pragma once

#include "platform/core/Duration.h"

#include <QtGlobal>

#include <functional>
#include <vector>

namespace cardora {

class Sprite;
class UserSeat;
struct GameOverData;

/// The table's chip layer: the bets in front of the seats, the pots, and the paying of the winners.
class ChipManager {
public:
    /// What a payout asks of the hand that it ends.
    struct HandOutcome {
        /// False once the next hand has begun.
        std::function<bool()> handledGameOver = [] { return true; };

        /// Whether the player has won more than he put in. It is cheered once a hand.
        std::function<bool()> selfTrueWin = [] { return false; };
    };

    static void initialize(Sprite& screen, int childIndex);
    static void setHandOutcome(HandOutcome outcome);

    // Bets. Stacks go by seat id, labels by ring slot.

    /// The added chips fly from the seat onto its stack, which then shows the street's total.
    static void popChip(qint64 operationNeedChips, qint64 totalBetInChips, const UserSeat& userSeat);

    /// The stack shows the amount at once.
    static void refreshBet(int seatId, qint64 chips);

    static void modifyBet(int positionId, qint64 chips);
    static void hideAllBet();

    /// The seat's stack follows it round the ring, through these slots.
    static void moveBetZoneSprite(const std::vector<int>& trackArr, Duration movieTime,
                                  const UserSeat& userSeat);
    static void moveBetZoneSpriteNotAnimation(int positionId, const UserSeat& userSeat);

    // Pots, the main pot first.

    /// Marks the bets that the next `gatherPrizePool` takes.
    static void setMovingBetChipInfo();
    static void gatherPrizePool(const std::vector<qint64>& pots);
    static void splitPrizePool(const GameOverData& gameOverData);

    /// The stack shows the amount at once.
    static void refreshPot(int index, qint64 chips);

    static void modifyPot(int index, qint64 chips);
    static void hidePot(int index);
    static void hideAllPot();

    /// At the end of every hand.
    static void refresh();

    /// Stops paying, and turns the stacks back with the ring.
    static void cleanUp();
};

} // namespace cardora
