/*
 * Keeps two face-down card pictures for each ring slot and moves them between the deck, the slots
 * and the seats. The pictures are shared by all the methods and reused from hand to hand, so what
 * a flight changes has to be undone before the next deal. dealCard() starts a picture from
 * wherever it lies, which is why resetPosition() belongs before a deal. The player's own pair
 * flies to the hand instead, and gives way there to the real cards.
 */
#include "features/tabletop/board/DealCardManager.h"

#include "domain/CommandEventNames.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/cards/PokerCard.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tabletop/seats/ring/RingGeometry.h"
#include "framework/FrameworkContext.h"
#include "framework/Layout.h"
#include "framework/support/Singleton.h"
#include "platform/display/Image.h"
#include "platform/motion/Tween.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

constexpr auto FLIGHT = DealCardManager::DEAL_CARD_DURATION;
constexpr auto FOLD_FLIGHT = 4 * FLIGHT;
constexpr auto SHOWDOWN_FLIGHT = 2 * FLIGHT;

constexpr QPointF SECOND_CARD_SHIFT{4, -4};
constexpr QPointF OWN_CARDS_OFFSET{140, 52};
constexpr QPointF SHOWDOWN_OFFSET{-12, -16};
constexpr double OWN_CARDS_SCALE = 3.5;
constexpr double FOLDED_ALPHA = 0.2;

using Pair = std::array<Ref<Image>, 2>;

// The last entry of the list is the deck; resting places are looked up in the same list by slot.
QPointF deck() {
    return SeatManager::dealCardPositionV().back();
}

QPointF restingPlace(int slot, int card) {
    return SeatManager::dealCardPositionV()[slot] + card * layoutScale(SECOND_CARD_SHIFT);
}

struct DealtCards {
    DealtCards() {
        container->setTouchable(false);
        for (Pair& pair : pairs)
            pair = {container->add<Image>("room-deal-hand-card-1"),
                    container->add<Image>("room-deal-hand-card-2")};
    }

    Ref<Sprite> container = make<Sprite>();
    std::array<Pair, Seats::COUNT> pairs;
};

DealtCards& dealt() {
    return Singleton::ofThisLogin<DealtCards>();
}

// A slot outside the ring throws here.
const Pair& pairAt(int slot) {
    return dealt().pairs.at(slot);
}

// Runs when a flight ends, by which time the player may have left the seat or the hand, hence the
// checks. Card 0 just shows its back; card 1 does too, then turns the whole hand over and sends
// both cards out to be evaluated.
void ownCardLanded(int card) {
    const auto seat = SeatManager::getSelfSeat();
    if (!seat || !SeatManager::selfInGame())
        return;
    HandCard& hand = *seat->handCard();
    const auto& cards = hand.handCardV();
    hand.setVisible(true);
    cards[card]->showCardBack();
    if (card == 0)
        return;
    hand.flipHandCard(false);
    context().dispatchEventWith(CommandEventNames::USER_CALCULATE_POKER,
                                {cards[0]->card(), cards[1]->card()});
}

} // namespace

// The seat positions must be known by now, because cleanUp() lays the pictures on the deck.
void DealCardManager::initialize(Sprite& screen, int childIndex) {
    screen.addChildAt(dealt().container, childIndex);
    cleanUp();
}

void DealCardManager::dealCard(const UserSeat& userSeat, int cardIndex) {
    const int slot = userSeat.positionId();
    const int card = cardIndex - 1;
    // The second card shows only where the first one was dealt, and is still there.
    if (card == 0) {
        // Both pictures become visible but fully transparent. A flight raises only the alpha, so
        // if the pair is hidden after its first card, the second one flies unseen.
        for (const auto& waiting : pairAt(slot)) {
            waiting->setVisible(true);
            waiting->setAlpha(0);
        }
    }
    Image* image = pairAt(slot).at(card).get();

    Tween flight = tween(image, FLIGHT).ease(Ease::CircIn).alpha(1);
    if (userSeat.isSelf()) {
        const auto land = [image, card] {
            image->setVisible(false);
            // The flight enlarged the picture 3.5 times; the next deal needs it at its normal
            // size.
            image->setScale(1);
            ownCardLanded(card);
        };
        flight.moveTo(restingPlace(RingGeometry::FRONT_SLOT, card) + layoutScale(OWN_CARDS_OFFSET));
        flight.scale(OWN_CARDS_SCALE).then({image, land});
    } else {
        flight.moveTo(restingPlace(slot, card));
    }
    SoundManager::playSound(Sounds::DealUserCard);
}

void DealCardManager::showDealCard(int positionId) {
    for (int card : {0, 1}) {
        const auto& image = pairAt(positionId)[card];
        // A flight still under way would otherwise carry the card off from the place set below.
        killTweensOf(image);
        image->setPosition(restingPlace(positionId, card));
        image->setScale(1);
        image->setAlpha(1);
        image->setVisible(true);
    }
}

void DealCardManager::hideDealCard(int positionId) {
    for (const auto& image : pairAt(positionId))
        image->setVisible(false);
}

void DealCardManager::foldCard(int positionId) {
    for (const auto& image : pairAt(positionId)) {
        // The picture ends on the deck, hidden but still at the folded alpha; refresh() clears
        // that.
        const auto hide = [card = image.get()] { card->setVisible(false); };
        tween(image, FOLD_FLIGHT).moveTo(deck()).alpha(FOLDED_ALPHA).then({image.get(), hide});
    }
}

void DealCardManager::moveDealCardToSeat(const UserSeat& userSeat) {
    const int slot = userSeat.positionId();
    const QPointF place = RingGeometry::instance().seatBounds(slot).center() + layoutScale(SHOWDOWN_OFFSET);
    const auto turnOver = [slot, hand = userSeat.handCard().get()] {
        hideDealCard(slot);
        hand->flipHandCard();
    };
    const auto& [first, second] = pairAt(slot);
    tween(first, SHOWDOWN_FLIGHT).moveTo(place);
    // Both flights take 300 ms to the same point, so one callback on the second serves the pair
    // and turns the hand over once.
    tween(second, SHOWDOWN_FLIGHT).moveTo(place).then({&userSeat, turnOver});
}

void DealCardManager::resetPosition() {
    for (const auto& image : dealt().container->children())
        image->setPosition(deck());
}

// Stops the flights but leaves the pictures where they are; cleanUp() also takes them back to the
// deck.
void DealCardManager::refresh() {
    for (const auto& image : dealt().container->children()) {
        killTweensOf(image);
        image->setVisible(false);
        image->setAlpha(0);
        image->setScale(1);
    }
}

void DealCardManager::cleanUp() {
    resetPosition();
    refresh();
}

} // namespace cardora
