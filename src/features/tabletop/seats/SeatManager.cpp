/*
 * Forwards static calls to a single `SeatLayer`, and keeps beside it the few facts that must be
 * readable before that layer exists. Most calls build the layer on demand; those about the
 * player's own seat, the room type and the countdown's length answer from `State` without building
 * it. A table begins with `handleLoginSucc`, which stores the room type and restores the seats;
 * arrivals, departures and turns then follow one by one, and `cleanUp` empties it.
 */
#include "features/tabletop/seats/SeatManager.h"

#include "domain/AppState.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/room/LoginSuccData.h"
#include "domain/room/UserSitDownData.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/seats/SeatLayer.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tabletop/seats/ring/RingGeometry.h"
#include "features/tabletop/seats/ring/SeatRing.h"
#include "features/tabletop/seats/view/ExpSprite.h"
#include "framework/FrameworkContext.h"
#include "framework/localization/Localization.h"
#include "framework/model/UserData.h"
#include "framework/support/Singleton.h"
#include "ui/tips/TopTip.h"
#include "util/sound/SoundManager.h"

namespace cardora {

namespace {

// The tip is shown and withdrawn under this one key, so both sides must use it.
constexpr char WAITING_TIP_KEY[] = "waitNextRound";

struct State {
    // The layer keeps a reference to `own`. Declared before `layer`, it is destroyed after the
    // state's hold on the layer is released.
    OwnSeat own;
    int roomType = LoginSuccData::ROOM_TYPE_NORMAL;
    Ref<SeatLayer> layer;
    std::function<bool()> awaitsMatchStart;
};

State& state() {
    return Singleton::ofThisLogin<State>();
}

/// Made at first use, which must come after the pictures are loaded.
SeatLayer& layer() {
    if (!state().layer)
        state().layer = make<SeatLayer>(state().own);
    return *state().layer;
}

} // namespace

void SeatManager::initialize(Sprite& screen, int childIndex) {
    // Normally the first call that needs the layer, so the seats are built here, and the ring
    // joins the screen at the given depth.
    screen.addChildAt(layer().ring, childIndex);
    SoundManager::setCountdownSource(&SeatManager::countdown);
}

void SeatManager::setScreenActions(ScreenActions actions) {
    layer().ownSeatRestored.add(actions.setStandUpButton);
    layer().ownSeatMoving.add(actions.ownSeatMoving);
    layer().buyIn.setSwitchRoom(actions.switchRoom);
    // Kept in the state and not in the layer, because `showWaitingTip` reads it from there.
    state().awaitsMatchStart = std::move(actions.awaitsMatchStart);
}

void SeatManager::refresh() {
    layer().refresh();
}

void SeatManager::cleanUp() {
    layer().cleanUp();
}

// The player's own seat

int SeatManager::selfSeatId() {
    return state().own.seatId;
}

bool SeatManager::selfInSeat() {
    return state().own.isTaken();
}

bool SeatManager::selfInGame() {
    return state().own.inGame;
}

void SeatManager::setSelfInGame(bool inGame) {
    state().own.inGame = inGame;
    // Being dealt in makes the waiting tip untrue, so it is withdrawn at once. Leaving the hand
    // doesn't bring it back.
    if (inGame)
        TopTip::instance().withdraw(WAITING_TIP_KEY);
}

void SeatManager::showWaitingTip() {
    // The first test guards against a function that was never set, since calling an empty
    // `std::function` throws.
    if (state().awaitsMatchStart && state().awaitsMatchStart())
        return;
    context().dispatchEventWith(
        UIEventNames::SHOW_TOP_TIP,
        {.message = Localization::getText("ROOM.WAIT_NEXT_ROUND"), .key = WAITING_TIP_KEY});
}

bool SeatManager::selfInRound() {
    return state().own.inRound;
}

void SeatManager::setSelfInRound(bool inRound) {
    state().own.inRound = inRound;
}

// Read from the seat's record, so it follows the stack during play, unlike `selfBuyInChips`, which
// keeps the amount last set.
qint64 SeatManager::selfSeatChips() {
    const auto seat = getSelfSeat();
    return seat ? seat->seatData()->seatChips : 0;
}

qint64 SeatManager::selfBuyInChips() {
    return state().own.buyInChips;
}

void SeatManager::setSelfBuyInChips(qint64 chips) {
    state().own.buyInChips = chips;
}

int SeatManager::countdown() {
    // Asking for the seconds must not build the layer, so until there is one the answer is the
    // usual 20.
    return state().layer ? layer().countdown.seconds() : TurnCountdown::USUAL_SECONDS;
}

int SeatManager::roomType() {
    return state().roomType;
}

// The seats and their places

Ref<UserSeat> SeatManager::getUserSeat(int seatId) {
    // The id is checked before `layer()` is called. A standing player's `getSelfSeat` therefore
    // gives null without building the seats.
    return Seats::isSeat(seatId) ? layer().ring->seat(seatId) : nullptr;
}

Ref<UserSeat> SeatManager::getSelfSeat() {
    return getUserSeat(selfSeatId());
}

const RecordList<UserSeat>& SeatManager::userSeatV() {
    return layer().ring->seats();
}

const RecordList<UserSeat>& SeatManager::sitDownSeatV() {
    return layer().occupancy.taken();
}

int SeatManager::getEmptySeatId() {
    return layer().occupancy.getEmptySeatId();
}

const std::array<QPointF, 9>& SeatManager::seatPositionV() {
    return RingGeometry::instance().seats;
}

const std::array<QPointF, 9>& SeatManager::chipPositionV() {
    return RingGeometry::instance().bets;
}

const std::array<QPointF, 9>& SeatManager::potPositionV() {
    return RingGeometry::instance().pots;
}

const std::array<QPointF, 10>& SeatManager::dealCardPositionV() {
    return RingGeometry::instance().dealtCards;
}

const std::array<ShowHandCardAnimationData, 9>& SeatManager::showHandCardAnimationDataV() {
    return RingGeometry::instance().shownCards;
}

// Who sits where

void SeatManager::handleLoginSucc(const Ref<LoginSuccData>& snapshot) {
    // The room type is stored first, so that whatever asks `roomType()` while the seats are
    // restored gets the new table's answer.
    state().roomType = snapshot->roomType;
    layer().showSnapshot(*snapshot);
}

void SeatManager::setUserSitDown(const UserSitDownData& player) {
    layer().sitDown(player);
}

void SeatManager::setUserStandUp(int seatId) {
    layer().standUp(seatId);
}

void SeatManager::playNowSitDown() {
    const int seatId = getEmptySeatId();
    // Does nothing for a player who already sits, at a full table, or during the tutorial.
    if (seatId != Seats::NONE && !selfInSeat() && !isTutoriaRunning())
        layer().buyIn.buyDefaultAmountFor(seatId);
}

qint64 SeatManager::getDefaultBuyInChips() {
    return layer().buyIn.getDefaultBuyInChips();
}

void SeatManager::findEmptySeat() {
    layer().occupancy.findEmptySeat();
}

void SeatManager::hideInviteSeat() {
    layer().occupancy.hideInviteSeat();
}

void SeatManager::hideAllSitDownButton() {
    layer().occupancy.hideAllSitDownButton();
}

void SeatManager::showAllSitDownButton() {
    layer().occupancy.showAllSitDownButton();
}

// The hand

void SeatManager::setDealerPosition(int dealerSeatId, Duration duration) {
    layer().ring->setDealerPosition(dealerSeatId, duration);
}

void SeatManager::startSeatTimer(int seatId) {
    // An id that names no seat becomes null here, which still stops the running countdown but
    // starts no other.
    layer().countdown.start(getUserSeat(seatId));
}

void SeatManager::stopSeatTimer() {
    layer().countdown.stop();
}

void SeatManager::fadeAllHandCard() {
    for (const auto& seat : userSeatV()) {
        // Only seats flagged as having to show their cards are darkened; `SeatLayer::refresh`
        // clears the flag after the hand.
        if (seat->compulsoryShowHandCard())
            seat->handCard()->fadeHandCard();
    }
}

// Goes through `showSoon`, so the name appears after a wait, and a newer text replaces one still
// waiting.
void SeatManager::setCurrentCardType(const QString& text) {
    layer().handType.showSoon(text);
}

// Despite its name this one doesn't wait: it calls `show` directly.
void SeatManager::delaySetCardType(const QString& text) {
    layer().handType.show(text);
}

void SeatManager::hideCardType() {
    layer().handType.hide();
}

void SeatManager::expChangeAnimation(int amount) {
    // The experience is added before the early return, so it counts even when the app is in the
    // background and nothing is drawn.
    if (const auto user = userData())
        user->add("experience", amount);
    if (amount == 0 || isAppDeactivated())
        return;
    // The front slot is used without asking for the own seat, because the ring brings that seat to
    // the front when the player sits down.
    const QRectF ownSeat = RingGeometry::instance().seatBounds(RingGeometry::FRONT_SLOT);
    layer().ring->add<ExpSprite>(amount)->floatBeside(ownSeat);
}

} // namespace cardora
