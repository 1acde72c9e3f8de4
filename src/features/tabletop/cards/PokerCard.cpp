/*
 * Shows one side of a card at a time and animates the change from back to face. flipCard() waits
 * with the back showing, startTurning() renders the face into a texture, and turnOneStep() then
 * bends first the back and then that picture, frame by frame, until stopFlipCard() restores the
 * plain face. showCard() and refresh() also go through stopFlipCard(), so they end a flip at once.
 * Shaking runs on its own frame callback.
 */
#include "features/tabletop/cards/PokerCard.h"

#include "domain/AppState.h"
#include "features/tabletop/cards/CardFace.h"
#include "features/tabletop/cards/FlipingImage.h"
#include "framework/Layout.h"
#include "framework/task/LoginTime.h"
#include "framework/task/TaskExecutor.h"
#include "platform/core/Random.h"
#include "platform/display/AssetManager.h"
#include "platform/display/RenderTexture.h"
#include "util/AppStatusChangeHandlers.h"

#include <cmath>
#include <utility>

namespace cardora {

namespace {

constexpr QSizeF PICTURE_SIZE{88, 116};
constexpr double PICTURE_LEFT = -4;
constexpr QPointF DARK_OVERLAY_POSITION{-1, -1};

constexpr auto FLIP_DELAY = 500ms;
constexpr int STEPS_TO_EDGE = 10;

/// One step of the jitter along one axis, in pixels of the parent.
double jitter(double coordinate, double rest) {
    // With the rest at 10, a card that has drifted to 8 starts again from 10, so the jitter stays
    // close to its rest.
    const double start = std::abs(coordinate - rest) > 1 ? rest : coordinate;
    return start - Random::shared().below(2);
}

} // namespace

void PokerCard::init() {
    CARD_WIDTH = int(layoutScale(SIZE.width()));
    CARD_HEIGHT = int(layoutScale(SIZE.height()));
}

PokerCard::PokerCard() {
    init();
    _face = add<CardFace>();
    _face->setX(layoutScale(PICTURE_LEFT));

    _back = add<FlipingImage>(assets().getTexture("poker-back"), layoutScale(PICTURE_SIZE));
    _back->setX(_face->x());
    _back->setTouchable(false);

    _upSkin = make<Image>();
    showOnly(*_face);
    AppStatusChangeHandlers::instance().addToDeactivateHandlers({this, &PokerCard::onDeactivate});
}

PokerCard::PokerCard(Card card) : PokerCard() {
    setCard(card);
}

void PokerCard::setCard(Card card) {
    // The code is stored even if it names no card, so card() can differ from the face shown.
    if (std::exchange(_cardUint, card) != card)
        _face->show(card);
}

void PokerCard::flipCard() {
    showCard();
    if (isAppDeactivated())
        return;
    removeCardOverlay();
    showCardBack();
    // Set after showCardBack(), because that passes through stopFlipCard(), which clears the step
    // and the timer.
    _flipStep = 0;
    _timeout = setTimeout(FLIP_DELAY, {this, &PokerCard::startTurning});
}

void PokerCard::showCard() {
    stopFlipCard();
    setVisible(true);
}

void PokerCard::showCardBack() {
    showCard();
    showOnly(*_back);
}

// Stays false until a turn has ended, as the bent picture is not _face.
bool PokerCard::isFaceUp() const {
    return _face->isVisible();
}

void PokerCard::showOnly(const DisplayObject& side) {
    // The overlay is exempt: adding or removing it as a child decides whether it shows.
    for (const auto& child : children())
        child->setVisible(child.get() == &side || child == _upSkin);
}

void PokerCard::startTurning() {
    if (!_card) {
        _cardTexture = make<RenderTexture>(layoutScale(PICTURE_SIZE));
        _card = make<FlipingImage>(_cardTexture, _cardTexture->size());
        _card->setX(_face->x());
        _card->setTouchable(false);
        _card->setVisible(false);
        addChildAt(_card, 0);
    }
    // Drawn only now, so a card set during the wait is the one that appears.
    CardFace snapshot;
    snapshot.show(_cardUint);
    _cardTexture->clear();
    _cardTexture->draw(snapshot);
    taskExecutor().addEnterframeCallback({this, &PokerCard::turnOneStep});
}

void PokerCard::turnOneStep() {
    setVisible(true);
    // Step 1 gives -0.9, step 10 the edge-on 0, step 20 a flat 1, and step 21 ends the turn.
    const double location = double(++*_flipStep - STEPS_TO_EDGE) / STEPS_TO_EDGE;
    if (location > 1) {
        stopFlipCard();
        return;
    }
    FlipingImage& side = location <= 0 ? *_back : *_card;
    side.setLocation(location);
    showOnly(side);
}

void PokerCard::stopFlipCard() {
    _timeout.cancel();
    taskExecutor().removeEnterframeCallback({this, &PokerCard::turnOneStep});
    _flipStep.reset();
    // A finished turn leaves the back edge-on, and it must be flat for its next showing.
    _back->setLocation(-1);
    showOnly(*_face);
    // The face's picture for the turn is made anew for the next one; a full table would keep ten of them.
    if (_card)
        removeChild(std::exchange(_card, nullptr));
    _cardTexture = nullptr;
}

void PokerCard::onDeactivate() {
    // Also true during the wait, since flipCard() sets the step to 0.
    if (_flipStep)
        stopFlipCard();
}

void PokerCard::setOverlay(Overlay overlay) {
    _overlay = overlay;
    if (overlay == Overlay::None) {
        removeChild(_upSkin);
        return;
    }
    const bool isDark = overlay == Overlay::Dark;
    _upSkin->setPicture(isDark ? "poker-dark-light" : "poker-hight-light");
    _upSkin->setPosition(isDark ? layoutScale(DARK_OVERLAY_POSITION) : QPointF());
    addChild(_upSkin);
}

void PokerCard::shakeCard() {
    if (isShaking())
        return;
    // Doubles as the shaking flag; moves made while shaking are lost when this position is
    // restored.
    _restPosition = position();
    taskExecutor().addEnterframeCallback({this, &PokerCard::shakeOneStep});
}

void PokerCard::shakeOneStep() {
    setPosition({jitter(x(), _restPosition->x()), jitter(y(), _restPosition->y())});
}

void PokerCard::stopShakeCard() {
    if (!isShaking())
        return;
    taskExecutor().removeEnterframeCallback({this, &PokerCard::shakeOneStep});
    setPosition(*std::exchange(_restPosition, std::nullopt));
}

void PokerCard::refresh() {
    stopFlipCard();
    stopShakeCard();
    removeCardOverlay();
}

} // namespace cardora
