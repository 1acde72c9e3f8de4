#pragma once

#include "domain/Card.h"
#include "platform/core/Signal.h"
#include "platform/core/Timeout.h"
#include "platform/widgets/Control.h"

#include <array>

namespace cardora {

class PokerCard;
class Random;
class TurningPoker;

/// The slot machine's reel: five cards that give way to spinning strips, one after the other, and drop back
/// in with the result. A spin always lasts the same; a result that is late is not waited for.
class SlotPokers : public Control {
public:
    static constexpr int COUNT = 5;
    using Line = std::array<Card, COUNT>;

    /// Ten to ace of spades.
    static constexpr Line REST_LINE{1034, 1035, 1036, 1037, 1038};

    /// A high-card line for a spin that has no result: five values that make no pair and no straight, in
    /// suits that make no flush.
    [[nodiscard]] static Line getCardsRandom(Random& random);

    SlotPokers();

    /// Raised when the fifth card has dropped in.
    Signal<> completed;

    void startTurnPokers();
    /// Ends a spin at once, without `completed`.
    void stopAnimation();

    /// The result of the spin under way, as far as it is known.
    void setCards(const Line& cards) { _cards = cards; }
    void setWinMoney(qint64 chips) { _winMoney = chips; }
    void setPacketLoss(bool lost) { _packetLoss = lost; }
    [[nodiscard]] bool packetLoss() const { return _packetLoss; }

    /// The win that the last spin showed.
    [[nodiscard]] qint64 cloneWinMoney() const { return _cloneWinMoney; }
    [[nodiscard]] const std::array<Ref<PokerCard>, COUNT>& pokerV() const { return _pokerV; }
    [[nodiscard]] bool isSpinning() const { return _phase != Phase::Idle; }

protected:
    void initialize() override;

private:
    enum class Phase { Idle, Starting, Pausing, Stopping };

    void startNext();
    void onPauseEnd();
    void stopNext();
    void onStripLanded(int index);

    std::array<Ref<PokerCard>, COUNT> _pokerV;
    std::array<Ref<TurningPoker>, COUNT> _turningPokerV;
    Phase _phase = Phase::Idle;
    int _currentIndex = 0;
    Timeout _timeout;

    qint64 _winMoney = 0;
    qint64 _cloneWinMoney = 0;
    Line _cards = REST_LINE;
    Line _cloneCards{};
    bool _packetLoss = true;
};

} // namespace cardora
