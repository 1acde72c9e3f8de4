#pragma once

#include "features/tabletop/cards/PokerCard.h"

#include <array>

namespace cardora {

/// A seat's two hole cards. The pair is placed, turned and scaled about its centre.
class HandCard : public Sprite {
public:
    using Pair = std::array<Ref<PokerCard>, 2>;

    /// In degrees, for the showing pose.
    static constexpr double CARD_0_ROTATION = -4;
    static constexpr double CARD_1_ROTATION = 10;

    /// In whole screen pixels, once `init` has run or a pair has been made.
    static inline int card0Y = 0;
    static inline int card1X = 0;
    static inline int srcCard1X = 0;

    static void init();
    static void playSoundDelay();

    HandCard();

    [[nodiscard]] const Pair& handCardV() const { return _handCardV; }
    void setHandCard(Card first, Card second);

    /// The cards fanned out, or side by side at rest.
    void setHandCardShowingPosition();
    void resetHandCardPosition();

    void flipHandCard(bool playSound = true);
    /// Shows both faces at once.
    void visibleHandCard();
    void fadeHandCard();
    /// Highlights the card of that code, if the pair holds it.
    void hightLightHandCard(Card card);
    void removeCardOverlay();

    void shakeCard();
    void stopShakeCard();

    /// Stops the tweens of the pair and of its cards.
    void stopMoving();
    /// Hides the pair and both cards, and ends whatever they were doing.
    void refresh();

private:
    Pair _handCardV;
    Timeout _timeout;
};

} // namespace cardora
