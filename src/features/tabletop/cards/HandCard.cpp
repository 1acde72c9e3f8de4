/*
 * Poses two cards as one unit and passes flips, overlays and shaking on to both. The pair keeps
 * its own visibility and sound timer, while each card runs its own turn. Tweens and pose are
 * separate again: refresh() leaves them alone, so stopMoving() and resetHandCardPosition() have to
 * be called for those.
 */
#include "features/tabletop/cards/HandCard.h"

#include "framework/Layout.h"
#include "framework/task/LoginTime.h"
#include "platform/core/Angle.h"
#include "platform/motion/Tween.h"
#include "util/sound/SoundManager.h"

#include <algorithm>

namespace cardora {

namespace {
constexpr QPointF PIVOT{54, 54};
constexpr double FANNED_FIRST_Y = 8;
constexpr double FANNED_SECOND_X = 40;
constexpr double RESTING_SECOND_X = 28;
// Equal to the card's own wait before it turns, so the sound comes as the turn begins.
constexpr auto FLIP_SOUND_DELAY = 500ms;
} // namespace

void HandCard::init() {
    card0Y = int(layoutScale(FANNED_FIRST_Y));
    card1X = int(layoutScale(FANNED_SECOND_X));
    srcCard1X = int(layoutScale(RESTING_SECOND_X));
}

void HandCard::playSoundDelay() {
    SoundManager::playSound(Sounds::ShowCard);
}

HandCard::HandCard() : _handCardV{add<PokerCard>(), add<PokerCard>()} {
    // Has to come before resetHandCardPosition(), which reads srcCard1X.
    init();
    setTouchable(false);
    setPivot(layoutScale(PIVOT));
    resetHandCardPosition();
}

void HandCard::setHandCard(Card first, Card second) {
    _handCardV[0]->setCard(first);
    _handCardV[1]->setCard(second);
}

void HandCard::setHandCardShowingPosition() {
    const auto& [first, second] = _handCardV;
    first->setRotation(radians(CARD_0_ROTATION));
    first->setY(card0Y);
    second->setRotation(radians(CARD_1_ROTATION));
    second->setX(card1X);
}

void HandCard::resetHandCardPosition() {
    const auto& [first, second] = _handCardV;
    first->setRotation(0);
    first->setPosition(0, 0);
    second->setRotation(0);
    second->setX(srcCard1X);
}

void HandCard::flipHandCard(bool playSound) {
    setVisible(true);
    std::ranges::for_each(_handCardV, &PokerCard::flipCard);
    // A second flip restarts the wait, and a silent one also drops a sound still pending.
    _timeout.cancel();
    if (playSound)
        _timeout = setTimeout(FLIP_SOUND_DELAY, {this, [] { playSoundDelay(); }});
}

void HandCard::visibleHandCard() {
    setVisible(true);
    std::ranges::for_each(_handCardV, &PokerCard::showCard);
}

void HandCard::fadeHandCard() {
    std::ranges::for_each(_handCardV, &PokerCard::fadeCard);
}

void HandCard::hightLightHandCard(Card card) {
    // Cards not yet set hold NO_CARD, so without the check below that code would match them.
    const auto match = std::ranges::find(_handCardV, card, &PokerCard::card);
    if (card != NO_CARD && match != _handCardV.end())
        (*match)->hightLightCard();
}

void HandCard::removeCardOverlay() {
    std::ranges::for_each(_handCardV, &PokerCard::removeCardOverlay);
}

void HandCard::shakeCard() {
    std::ranges::for_each(_handCardV, &PokerCard::shakeCard);
}

void HandCard::stopShakeCard() {
    std::ranges::for_each(_handCardV, &PokerCard::stopShakeCard);
}

void HandCard::stopMoving() {
    killTweensOf(this);
    for (const auto& card : _handCardV)
        killTweensOf(card);
}

void HandCard::refresh() {
    _timeout.cancel();
    setVisible(false);
    for (const auto& card : _handCardV) {
        // PokerCard::refresh() does not touch the card's own visibility, so the card stays hidden.
        card->setVisible(false);
        card->refresh();
    }
}

} // namespace cardora
