/*
 * Owns the seats and the dealer button, and turns them together until the player's seat stands at
 * the front slot. A turn gives every seat its new slot at once and only then slides the sprites,
 * so the slot already names the destination while a seat is still moving. When a seat arrives,
 * `turnCompleteHandler` brings back its dealt cards and its bet. The arrow is not a child of the
 * ring; it is handed to the animation layer when shown.
 */
#include "features/tabletop/seats/ring/SeatRing.h"

#include "domain/TutoriaUIStatusData.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tabletop/board/DealCardManager.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/chips/ChipManager.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tabletop/seats/ring/RingGeometry.h"
#include "features/tabletop/seats/ring/SelfSeatArrow.h"
#include "platform/motion/Tween.h"

namespace cardora {

namespace {

constexpr Duration TURN = SeatManager::TURN_SEAT_DURATION;

using Places = std::array<QPointF, Seats::COUNT>;

std::vector<QPointF> placesAlong(const std::vector<int>& path, const Places& places) {
    std::vector<QPointF> points;
    for (const int slot : path)
        points.push_back(places[slot]);
    return points;
}

/// What lies on the table before a seat cannot follow it round, so it is hidden until the seat has arrived.
void hideCardsOf(const UserSeat& seat) {
    DealCardManager::hideDealCard(seat.positionId());
    if (seat.showedHandCard())
        seat.handCard()->setVisible(false);
}

} // namespace

SeatRing::SeatRing() {
    for (int seatId = 0; seatId < Seats::COUNT; ++seatId)
        _userSeatV.push_back(add<UserSeat>(seatId));
    _dealerButton = add<Image>("room-table-dealer");
    _dealerButton->setTouchable(false);
    _arrow = make<SelfSeatArrow>();
    // Runs last because it uses the seats, the button and the arrow.
    cleanUp();
}

Ref<UserSeat> SeatRing::seat(int seatId) const {
    return Seats::isSeat(seatId) ? _userSeatV[seatId] : nullptr;
}

void SeatRing::turnToFrontView(UserSeat& own) {
    turnRing(own, TURN);
}

void SeatRing::placeInFrontView(UserSeat& own) {
    turnRing(own, 0s);
}

void SeatRing::turnRing(UserSeat& own, Duration turn) {
    own.holdHandCard();
    // With slots from 0 to 8 this lies between -4 and 4, which makes it the shorter way round:
    // slot 0 goes 4 steps clockwise, slot 7 goes 3 steps back.
    const int steps = RingGeometry::FRONT_SLOT - own.positionId();
    if (steps != 0)
        ChipManager::hideAllBet();

    for (const auto& seat : _userSeatV) {
        // Has to be worked out before the seat is given its new slot, from which the path would
        // otherwise start.
        const std::vector<int> path = RingGeometry::path(seat->positionId(), steps);
        if (!path.empty()) {
            seat->setPositionId(path.back());
            hideCardsOf(*seat);
        }
        turnSeatAnimation(*seat, path, turn);
    }
    // Comes after the loop because the spot is read from the dealer's slot, which the loop has
    // just changed.
    setDealerPosition(_dealerSeatId, turn);
}

void SeatRing::turnSeatAnimation(UserSeat& seat, const std::vector<int>& path, Duration turn) {
    const RingGeometry& geometry = RingGeometry::instance();
    // The player's seat already stands in front, so it need not wait out a turn; the other seats
    // still take the route below, even with an empty path.
    if (path.empty() && seat.positionId() == RingGeometry::FRONT_SLOT) {
        turnCompleteHandler(seat);
        return;
    }

    // An earlier slide would go on pulling the seat towards its old destination.
    killTweensOf(&seat);
    if (turn == 0s) {
        if (!path.empty())
            ChipManager::moveBetZoneSpriteNotAnimation(path.back(), seat);
        seat.setPosition(geometry.seats[seat.positionId()]);
        return turnCompleteHandler(seat);
    }
    std::vector<QPointF> guides = placesAlong(path, geometry.seats);
    if (!guides.empty()) {
        // The last point is the destination, which the curve is given separately; only the slots
        // in between serve as guides.
        guides.pop_back();
        ChipManager::moveBetZoneSprite(path, turn, seat);
    }
    tween(&seat, turn).curveTo(guides, geometry.seats[seat.positionId()]).then({this, [this, &seat] {
                                                                                    turnCompleteHandler(seat);
                                                                                }});
}

void SeatRing::turnCompleteHandler(const UserSeat& seat) {
    // Asked on arrival, not when the turn began, so it follows whichever seat is the player's by
    // then.
    const bool isOwn = seat.seatId() == SeatManager::selfSeatId();
    if (seat.inGame() && !isOwn)
        DealCardManager::showDealCard(seat.positionId());
    // A bet of 0 is skipped, so no empty bet is drawn.
    if (const qint64 bet = seat.seatData()->betInChips)
        ChipManager::modifyBet(seat.positionId(), bet);
    if (isOwn && !isTutoriaRunning())
        showArrow();
}

void SeatRing::showArrow() {
    AnimationManager::addChildAt(_arrow, 0);
    _arrow->bounceAbove(RingGeometry::instance().seatBounds(RingGeometry::FRONT_SLOT));
}

void SeatRing::hideArrow() {
    _arrow->dismiss();
}

void SeatRing::setDealerPosition(int dealerSeatId, Duration duration) {
    // Kept even when the button stays hidden, because the next turn places the button by this id.
    _dealerSeatId = dealerSeatId;
    killTweensOf(_dealerButton);

    const auto dealer = seat(dealerSeatId);
    // Read before the visibility changes: a button that was hidden is put straight on its spot
    // instead of sliding in from wherever it last stood.
    const bool wasVisible = _dealerButton->isVisible();
    _dealerButton->setVisible(dealer && _isDealerButtonAllowed);
    if (!dealer)
        return;

    const QPointF spot =
        RingGeometry::instance().dealerButtonSpot(dealer->positionId(), _dealerButton->size());
    if (wasVisible && duration > 0s)
        tween(_dealerButton, duration).moveTo(spot);
    else
        _dealerButton->setPosition(spot);
}

void SeatRing::cleanUp() {
    for (const auto& seat : _userSeatV) {
        // A slide still running would carry the seat away from the place set below.
        killTweensOf(seat);
        seat->setPositionId(seat->seatId());
        seat->setPosition(RingGeometry::instance().seats[seat->seatId()]);
        seat->cleanUp();
        seat->setVisible(false);
    }
    setDealerButtonAllowed(false);
    setDealerPosition(Seats::NONE, 0s);
    hideArrow();
}

} // namespace cardora
