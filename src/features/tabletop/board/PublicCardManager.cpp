/*
 * Keeps five card places in one container and lays the community cards on them from left to right.
 * Flipping and showing both go through layDown(), which checks the input and fills the place, and
 * differ only in how the face appears. The places are reused, so between hands they are hidden and
 * refreshed. The delayed flip sounds have an owner of their own, through which refresh() can
 * cancel them.
 */
#include "features/tabletop/board/PublicCardManager.h"

#include "features/tabletop/cards/PokerCard.h"
#include "features/tabletop/seats/SeatManager.h"
#include "framework/Layout.h"
#include "framework/support/Singleton.h"
#include "framework/task/LoginTime.h"
#include "util/sound/SoundManager.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr double CARD_GAP = 8;
constexpr double BELOW_TOP_SEATS = 220;
constexpr auto FLIP_SOUND_DELAY = 500ms;

struct Board {
    Board() {
        container->setTouchable(false);
        for (int index = 0; index < PublicCardManager::CARD_COUNT; ++index) {
            cards[index] = container->add<PokerCard>();
            // The container's origin is the left edge of the first card, which
            // setContainerPosition() relies on.
            cards[index]->setX(index * (PokerCard::CARD_WIDTH + layoutScale(CARD_GAP)));
            cards[index]->setVisible(false);
        }
    }

    Ref<Sprite> container = make<Sprite>();
    PublicCardManager::Row cards;
    Owner pendingSounds;
};

Board& board() {
    return Singleton::ofThisLogin<Board>();
}

/// The place that now holds the card; null when either is none.
Ref<PokerCard> layDown(int index, Card card) {
    if (!Cards::isValid(card) || index < 0 || index >= PublicCardManager::CARD_COUNT)
        return nullptr;
    const auto& place = board().cards[index];
    place->setVisible(true);
    place->setCard(card);
    return place;
}

} // namespace

void PublicCardManager::initialize(Sprite& screen, int childIndex) {
    screen.addChildAt(board().container, childIndex);
}

void PublicCardManager::setContainerPosition() {
    // Five card widths and four gaps, counted whether or not the places are visible, so the row
    // does not shift as cards arrive.
    const double width = board().cards.back()->x() + PokerCard::CARD_WIDTH;
    board().container->setPosition((stageWidth() - width) / 2,
                                   SeatManager::seatPositionV()[0].y() + layoutScale(BELOW_TOP_SEATS));
}

QPointF PublicCardManager::getContainerPosition() {
    return board().container->position();
}

const PublicCardManager::Row& PublicCardManager::publicCardV() {
    return board().cards;
}

void PublicCardManager::flipPublicCard(int index, Card card) {
    const auto place = layDown(index, card);
    if (!place)
        return;
    place->flipCard();
    // Each flip books its own sound, to be heard half a second after the turn begins.
    setTimeout(FLIP_SOUND_DELAY,
               {&board().pendingSounds, [] { SoundManager::playSound(Sounds::DealPublicCard); }});
}

void PublicCardManager::showPublicCard(int index, Card card) {
    if (const auto place = layDown(index, card))
        place->showCard();
}

void PublicCardManager::fadeAllPublicCard() {
    for (const auto& card : board().cards)
        card->fadeCard();
}

void PublicCardManager::hightLightPublicCard(Card card) {
    // A hidden place still holds its card of an earlier hand.
    const auto showsIt = [card](const auto& place) { return place->isVisible() && place->card() == card; };
    // A card that is not on the board changes nothing.
    if (const auto place = std::ranges::find_if(board().cards, showsIt); place != board().cards.end())
        (*place)->hightLightCard();
}

void PublicCardManager::removeCardOverlay() {
    for (const auto& card : board().cards)
        card->removeCardOverlay();
}

void PublicCardManager::refresh() {
    // A flip in the last half second of a hand would otherwise still be heard over the empty
    // board. cleanUp() alone leaves such sounds pending.
    board().pendingSounds.dropCallbacks();
    cleanUp();
}

void PublicCardManager::cleanUp() {
    for (const auto& card : board().cards) {
        card->setVisible(false);
        card->refresh();
    }
}

} // namespace cardora
