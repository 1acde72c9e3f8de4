#pragma once

#include "platform/core/Duration.h"

namespace cardora {

class Sprite;
class UserSeat;

/// The small face-down cards in front of the seats: dealt from the deck, folded back to it, or carried into a
/// seat to be turned over. They belong to ring slots.
class DealCardManager {
public:
    static constexpr Duration DEAL_CARD_DURATION = 150ms;

    static void initialize(Sprite& screen, int childIndex);

    /// Deals card 1 or 2. The player's own pair, whose codes must be set by then, turns over as card 2 lands.
    static void dealCard(const UserSeat& userSeat, int cardIndex);

    static void showDealCard(int positionId);
    static void hideDealCard(int positionId);
    static void foldCard(int positionId);

    /// At the showdown: the seat's hole cards appear where the face-down ones vanish.
    static void moveDealCardToSeat(const UserSeat& userSeat);

    /// Puts every card on the deck, before a deal.
    static void resetPosition();

    /// At the end of every hand.
    static void refresh();
    static void cleanUp();
};

} // namespace cardora
