/*
 * Draws a card's face from four stacked pictures. The constructor adds them once, and show()
 * afterwards only swaps the upper three and moves the large one. Touches are switched off for the
 * face as a whole.
 */
#include "features/tabletop/cards/CardFace.h"

#include "features/tabletop/cards/PokerCard.h"
#include "framework/Layout.h"
#include "platform/display/Image.h"

namespace cardora {

namespace {

constexpr QPointF RANK_POSITION{6, 8};
constexpr QPointF SMALL_SUIT_POSITION{8, 40};

QString suitWord(Card card) {
    constexpr const char* WORDS[] = {"diamond", "club", "heart", "spade"};
    // The order of the words must match the suit codes, which run on from DIAMOND.
    return WORDS[Cards::suit(card) - Cards::DIAMOND];
}

QString rankPicture(Card card) {
    const bool isRed = Cards::suit(card) == Cards::DIAMOND || Cards::suit(card) == Cards::HEART;
    return QString(isRed ? "poker-red-%1" : "poker-black-%1").arg(Cards::value(card));
}

QString largePicture(Card card) {
    const int rank = Cards::value(card);
    const bool isCourt = rank >= Cards::JACK && rank <= Cards::KING;
    return isCourt ? QString("poker-character-%1").arg(rank) : "poker-big-" + suitWord(card);
}

} // namespace

CardFace::CardFace() {
    setTouchable(false);
    add<Image>("poker-background");
    _number = add<Image>();
    _number->setPosition(layoutScale(RANK_POSITION));
    _smallVariety = add<Image>();
    _smallVariety->setPosition(layoutScale(SMALL_SUIT_POSITION));
    _bigVariety = add<Image>();
    show(Cards::of(Cards::HEART, Cards::ACE));
}

void CardFace::show(Card card) {
    if (!Cards::isValid(card))
        return;
    _number->setPicture(rankPicture(card));
    _smallVariety->setPicture("poker-small-" + suitWord(card));
    _bigVariety->setPicture(largePicture(card));

    // Must follow setPicture(), since the offset comes from the new picture's size; it puts the
    // large picture in the card's lower right corner.
    const QSizeF room = layoutScale(PokerCard::SIZE) - _bigVariety->size();
    _bigVariety->setPosition(room.width(), room.height());
}

} // namespace cardora
