/*
 * Draws a small playing card from stacked pictures: a face made of a background, a number and a
 * suit, and a back in the same place. setCard() only swaps the number and suit pictures, while
 * showCard() and showCardBack() decide which side is seen, so the two can be called in either
 * order.
 */
#include "features/review/table/SmallPokerCard.h"

#include "framework/Layout.h"
#include "platform/display/Image.h"

namespace cardora {

namespace {

constexpr double FACE_SCALE = 0.5;
constexpr double NUMBER_SCALE = 0.8;
constexpr QPointF NUMBER_POSITION{10, 4};
constexpr double SUIT_SCALE = 0.9;
constexpr QPointF SUIT_POSITION{12, 30};
constexpr QPointF OVERLAY_OFFSET{-1, -1};

struct SuitLook {
    const char* numberPrefix;
    const char* suitPicture;
};

std::optional<SuitLook> lookOf(int suit) {
    switch (suit) {
    case Cards::DIAMOND: return SuitLook{"poker-red-", "poker-small-diamond"};
    case Cards::CLUB: return SuitLook{"poker-black-", "poker-small-club"};
    case Cards::HEART: return SuitLook{"poker-red-", "poker-small-heart"};
    case Cards::SPADE: return SuitLook{"poker-black-", "poker-small-spade"};
    default: return std::nullopt;
    }
}

} // namespace

SmallPokerCard::SmallPokerCard() {
    setTouchable(false);
    _face = add<Sprite>();
    _face->add<Image>("poker-background")->setScale(FACE_SCALE);
    _number = _face->add<Image>("poker-red-14");
    _number->setScale(NUMBER_SCALE);
    _number->setPosition(layoutScale(NUMBER_POSITION));
    _suit = _face->add<Image>("poker-small-heart");
    _suit->setScale(SUIT_SCALE);
    _suit->setPosition(layoutScale(SUIT_POSITION));

    // The back's picture lies where the face's does, so that either shows the same card.
    _back = add<Image>("poker-back");
    _back->setScale(FACE_SCALE);
    _back->setVisible(false);
}

void SmallPokerCard::setCard(Card card) {
    if (card == _card)
        return;
    // Stored before the suit is looked up, since variety() and value() read it. A code with no
    // suit is therefore what card() returns, though the face keeps its old pictures.
    _card = card;
    const auto look = lookOf(variety());
    if (!look)
        return;
    // A heart of value 14 gives "poker-red-14" and "poker-small-heart".
    _number->setPicture(look->numberPrefix + QString::number(value()));
    _suit->setPicture(look->suitPicture);
}

void SmallPokerCard::showCard() {
    // Brings back a card that was hidden as a whole, too.
    setVisible(true);
    _face->setVisible(true);
    _back->setVisible(false);
}

void SmallPokerCard::showCardBack() {
    setVisible(true);
    _face->setVisible(false);
    _back->setVisible(true);
}

bool SmallPokerCard::isFaceUp() const {
    return _face->isVisible();
}

void SmallPokerCard::fadeCard() {
    // A second call reuses the one overlay. It lies over face and back alike, and nothing in the
    // class takes it off.
    if (!_overlay)
        _overlay = add<Image>("poker-dark-light");
    _overlay->setScale(FACE_SCALE);
    _overlay->setPosition(layoutScale(OVERLAY_OFFSET));
}

} // namespace cardora
