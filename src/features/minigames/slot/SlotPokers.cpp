/*
 * Plays the reel as a chain: startNext and stopNext handle one card at a time and are called again
 * when its strip's tween ends, with _currentIndex as the shared position and _phase as the guard
 * against a second start. A timer separates the two runs, and its end is the last moment at which
 * a result can still reach the reel. Line and win are copied together then, so the money announced
 * fits the cards dropped in.
 */
#include "features/minigames/slot/SlotPokers.h"

#include "features/minigames/slot/TurningPoker.h"
#include "features/tabletop/cards/PokerCard.h"
#include "framework/Layout.h"
#include "framework/task/LoginTime.h"
#include "platform/core/Random.h"
#include "platform/motion/Tween.h"

namespace cardora {

namespace {

constexpr QSizeF WINDOW{308, 81};
constexpr double CARD_SPACING = 62;
constexpr double CARD_SCALE = 0.75;
constexpr double STRIP_HEIGHT = 81;
/// A card drops in from this share of its height above the window.
constexpr double DROP_FROM = 0.6;

// The strips set the pace, as the card tweens run beside them. Starting takes 5 x 200 = 1000 ms,
// the pause 500 ms and stopping 5 x 550 = 2750 ms, about 4250 ms in all; a result has roughly the
// first 1500 ms to arrive.
constexpr auto CARD_OUT = 250ms;
constexpr auto STRIP_IN = 200ms;
constexpr auto PAUSE = 500ms;
constexpr auto CARD_IN = 500ms;
constexpr auto STRIP_OUT = 550ms;

constexpr int SUITS = 4;

[[nodiscard]] double restingY(const TurningPoker& strip) {
    return -strip.height();
}

} // namespace

// Each value steps on from the one before by one more than the last step, and starts again at 2 past the
// ace; the suits take turns. For every start the five values differ and make no straight.
SlotPokers::Line SlotPokers::getCardsRandom(Random& random) {
    // From a king the values run K, A, then 13 + 1 + 2 = 16, which is past the ace and becomes 2,
    // then 5 and 9. Suit 4 is followed by 1, so the fifth card has the first one's suit and the
    // three between differ from it.
    int suit = random.between(Cards::DIAMOND, Cards::SPADE);
    int value = random.between(Cards::TWO, Cards::ACE);
    Line line{};
    line[0] = Cards::of(suit, value);
    for (int k = 1; k < COUNT; ++k) {
        suit = suit % SUITS + 1;
        value += k;
        if (value > Cards::ACE)
            value = Cards::TWO;
        line[k] = Cards::of(suit, value);
    }
    return line;
}

SlotPokers::SlotPokers() {
    setTouchable(false);
}

void SlotPokers::initialize() {
    setClipRect(QRectF({0, 0}, layoutScale(WINDOW)));
    for (int i = 0; i < COUNT; ++i) {
        const auto card = add<PokerCard>(_cards[i]);
        card->setScale(CARD_SCALE);
        card->setX(layoutScale(CARD_SPACING * i));
        _pokerV[i] = card;
    }
    for (int i = 0; i < COUNT; ++i) {
        const auto strip = add<TurningPoker>();
        strip->setPosition(layoutScale(CARD_SPACING * i), restingY(*strip));
        _turningPokerV[i] = strip;
    }
    setSize(layoutScale(WINDOW));
}

void SlotPokers::startTurnPokers() {
    // The card and strip arrays are filled by initialize(), which has to have run before
    // startNext() reads them.
    validate();
    if (isSpinning())
        return;
    _phase = Phase::Starting;
    startNext();
}

void SlotPokers::startNext() {
    if (_currentIndex == COUNT) {
        _currentIndex = 0;
        _phase = Phase::Pausing;
        _timeout = setTimeout(PAUSE, {this, &SlotPokers::onPauseEnd});
        return;
    }
    const Ref<PokerCard>& card = _pokerV[_currentIndex];
    tween(card, CARD_OUT).y(card->height());
    const Ref<TurningPoker>& strip = _turningPokerV[_currentIndex];
    tween(strip, STRIP_IN).y(0).then({this, [this, strip = strip.get()] {
                                          strip->startTurn();
                                          ++_currentIndex;
                                          startNext();
                                      }});
}

void SlotPokers::onPauseEnd() {
    if (_packetLoss)
        _cards = getCardsRandom(Random::shared());
    _phase = Phase::Stopping;
    stopNext();
}

void SlotPokers::stopNext() {
    if (_currentIndex == COUNT) {
        _currentIndex = 0;
        // Index and phase are reset before the signal, so a listener may start the next spin from
        // inside it without being turned away by isSpinning().
        _phase = Phase::Idle;
        completed.emit();
        return;
    }
    // From the first card on, the spin shows what it knows now; a later reply changes only the money.
    if (_currentIndex == 0) {
        _cloneCards = _cards;
        _cloneWinMoney = _winMoney;
    }
    const Ref<PokerCard>& card = _pokerV[_currentIndex];
    card->setCard(_cloneCards[_currentIndex]);
    card->setY(-layoutScale(PokerCard::SIZE.height() * DROP_FROM));
    tween(card, CARD_IN).y(0);
    const Ref<TurningPoker>& strip = _turningPokerV[_currentIndex];
    strip->stopTurn();
    tween(strip, STRIP_OUT)
        .y(strip->y() + layoutScale(STRIP_HEIGHT))
        .then({this, [this, index = _currentIndex] { onStripLanded(index); }});
}

void SlotPokers::onStripLanded(int index) {
    _turningPokerV[index]->setY(restingY(*_turningPokerV[index]));
    ++_currentIndex;
    stopNext();
}

void SlotPokers::stopAnimation() {
    // The chain goes on only from this timer and the tweens, so stopping them ends it. Before
    // initialize() there are no cards or strips to put back.
    _timeout.cancel();
    _phase = Phase::Idle;
    _currentIndex = 0;
    if (!isInitialized())
        return;
    for (int i = 0; i < COUNT; ++i) {
        killTweensOf(_pokerV[i]);
        _pokerV[i]->setCard(_cards[i]);
        _pokerV[i]->setY(0);
        killTweensOf(_turningPokerV[i]);
        _turningPokerV[i]->setY(restingY(*_turningPokerV[i]));
        _turningPokerV[i]->stopTurn();
    }
}

} // namespace cardora
