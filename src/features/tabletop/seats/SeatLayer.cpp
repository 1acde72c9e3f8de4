/*
 * Carries table events through to the seats: a snapshot rebuilds the whole table, while single
 * arrivals and departures change one seat. Each path updates the seat's record and view first,
 * then the list of taken seats, and treats the player's own seat separately. That seat's id is
 * kept in the `OwnSeat` shared with `SeatManager`, in the model and in `OwnStake`, so taking or
 * leaving it goes through `setOwnSeatId`. Taps on seats end here as well, and become an
 * invitation, a player card or a buy-in.
 */
#include "features/tabletop/seats/SeatLayer.h"

#include "domain/CommandEventNames.h"
#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/notices/NewerTipId.h"
#include "domain/room/LoginSuccData.h"
#include "domain/social/FriendList.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tabletop/board/DealCardManager.h"
#include "features/tabletop/chips/OwnStake.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tabletop/seats/ring/RingGeometry.h"
#include "features/tabletop/seats/ring/SeatRing.h"
#include "framework/FrameworkContext.h"
#include "framework/model/Model.h"
#include "framework/task/LoginTime.h"
#include "ui/hints/NewerTipManager.h"
#include "util/Utils.h"
#include "util/analytics/AnalysisEventIds.h"
#include "util/analytics/AnalysisUtil.h"

namespace cardora {

namespace {

constexpr auto WAITING_TIP_DELAY = 1s;
constexpr char TIP_SCREEN[] = "gameRoom";
constexpr char PLAYER_CARD_TIP[] = "userInfo";

// Any status but waiting or folded counts as playing, so a player who is merely ready does too.
bool playsTheHand(const TableUserData& player) {
    return player.operationStatus != TableUserData::SEAT_WAIT &&
           player.operationStatus != TableUserData::SEAT_FLOD;
}

bool canStandUpAt(int roomType) {
    return roomType != LoginSuccData::ROOM_TYPE_TOURNAMENT && roomType != LoginSuccData::ROOM_TYPE_KNOCKOUT;
}

/// The bet of whoever left the seat during this street still lies before it, and is yet to be gathered.
void copyNewcomer(const TableUserData& newcomer, TableUserData& record) {
    // If 200 lies before the seat and the newcomer's data says 0, the record takes over everything
    // from the newcomer but still says 200.
    const qint64 leftBehind = record.betInChips;
    record = newcomer;
    record.betInChips = leftBehind;
}

// Only a list that came empty means no friends; one that failed says so, and is asked for again.
void inviteFriends() {
    if (!FriendList::loaded().empty())
        return context().dispatchEventWith(UIEventNames::SHOW_INVITE_FRIENDS_DIALOG);
    if (const auto why = FriendList::failure()) {
        context().dispatchEventWith(CommandEventNames::FRIEND_REQUEST_REFRESH);
        return Utils::showTopTip(*why);
    }
    Utils::showTopTipById("FRIEND.NO_FRIEND");
}

void showPlayerCard(const UserSeat& seat) {
    AnalysisUtil::onEvent(seat.isSelf() ? AnalysisEventIds::ROOM_MY_HEAD : AnalysisEventIds::ROOM_OTHER_HEAD);
    NewerTipManager::instance().finishNewerTip(TIP_SCREEN, PLAYER_CARD_TIP);
    if (!isTutoriaRunning())
        context().dispatchEventWith(UIEventNames::SHOW_USER_INFO, seat.seatData());
}

} // namespace

// `ring` is declared ahead of `occupancy` and `handType`, so it exists by the time both are built
// from it.
SeatLayer::SeatLayer(OwnSeat& own) : ring(make<SeatRing>()), occupancy(*ring), handType(*ring), _own(own) {
    for (const auto& seat : ring->seats())
        seat->tapped.add({this, [this, &seat = *seat] { userSeatTouchHandler(seat); }});
    context().addEventListener(CommandEventNames::GIFT_NOTIFY_GIFT_USED, {this, &SeatLayer::selfUseGift});
    context().addEventListener(UIEventNames::SHOW_NEWER_TIP, {this, &SeatLayer::newerTipHandler});
}

// The snapshot

void SeatLayer::showSnapshot(const LoginSuccData& table) {
    // The seconds must be set before `restoreTurn`, which starts a countdown with them.
    countdown.setSeconds(table.betInExpire);
    buyIn.setTable(table);

    const auto tutorial = model().getData(ModelKeys::USER_IN_TUTOTIA);
    ring->setDealerButtonAllowed(!tutorial || tutorial->isShowDealer);
    ring->setDealerPosition(table.dealerSeatId, 0s);

    // `layOut` replaces the list of taken seats, so it must run before `restorePlayer` adds to it.
    occupancy.layOut(table.maxSeatCount);
    // The own seat from before the snapshot is forgotten here; it is set again only if the player
    // is found in the list.
    setOwnSeatId(Seats::NONE);
    for (const auto& player : table.playerList)
        restorePlayer(player, table);

    // The turn comes after the players, because starting the countdown asks the seat whether it is
    // the player's own, which depends on the record just restored.
    restoreTurn(table.betInSeatId);
    if (_own.isTaken())
        occupancy.hideAllSitDownButton();
}

void SeatLayer::restorePlayer(const Ref<TableUserData>& player, const LoginSuccData& table) {
    const auto seat = ring->seat(player->seatId);
    if (!seat)
        return;
    seat->setSeatData(player);
    seat->setVisible(true);
    seat->sitDownAnimation(0s);
    seat->setStanded(false);

    // A lone player has nobody to play against and is marked as waiting. The seat already holds
    // this same record, so the change reaches it too, and the checks below then fade the seat.
    if (table.playerList.size() == 1)
        player->operationStatus = TableUserData::SEAT_WAIT;
    if (player->operationStatus > TableUserData::SEAT_READY)
        seat->showStatu(player->operationStatus);

    seat->setInGame(playsTheHand(*player));
    if (seat->inGame())
        seat->cancelFadeSeat();
    else
        seat->fadeSeat();

    if (seat->isSelf()) {
        _own.inRound = _own.inGame = seat->inGame();
        takeOwnSeat(*seat, true);
        ownSeatRestored.emit(canStandUpAt(table.roomType));
    }
    occupancy.add(seat);
}

void SeatLayer::restoreTurn(int seatId) {
    const auto seat = ring->seat(seatId);
    if (!seat)
        return;
    countdown.start(seat);
    AnimationManager::showTableLight(seatId, 0s);
    seat->showName();
}

// Sitting down

void SeatLayer::sitDown(const TableUserData& player) {
    const auto seat = ring->seat(player.seatId);
    if (!seat)
        return;
    // A sit-down for an occupied seat means that its player bought more chips: the banner plays,
    // and neither the record nor the list changes.
    if (!seat->isEmpty()) {
        // The chips bought again come from the player's money, and the next hand shows them on the stack.
        if (seat->seatId() == _own.seatId)
            OwnStake::instance().take(player.seatChips);
        seat->playBuyinAnimation(player.seatChips);
        return;
    }

    copyNewcomer(player, *seat->seatData());
    // The seat keeps its own record, now overwritten, and is handed it again so that name, chips,
    // photo and gift are drawn anew.
    seat->setSeatData(seat->seatData());
    seat->setVisible(true);
    seat->fadeSeat();
    occupancy.add(seat);

    // `isSelf` can be asked only now that the record describes the newcomer.
    if (seat->isSelf()) {
        sitDownSelf(*seat);
    } else {
        seat->sitDownAnimation();
        occupancy.onOtherSatDown(player.seatId);
    }
}

void SeatLayer::sitDownSelf(UserSeat& seat) {
    occupancy.hideAllSitDownButton();
    ownSeatMoving.emit();
    _own.buyInChips = seat.seatData()->seatChips;
    // The photo slides in only if the seat is at the front already. Anywhere else it appears at
    // once, since the ring is about to turn.
    seat.sitDownAnimation(seat.positionId() == RingGeometry::FRONT_SLOT ? UserSeat::SLIDE_DURATION : 0s);
    takeOwnSeat(seat, false);

    _waitingTip.cancel();
    // The tip waits a second, and `showWaitingTip` then checks again, so a player dealt in
    // meanwhile doesn't see it.
    _waitingTip = setTimeout(WAITING_TIP_DELAY, {this, &SeatLayer::showWaitingTip});
    // This must follow `takeOwnSeat`: the search gives up while the player has no seat.
    occupancy.findEmptySeat();
}

void SeatLayer::takeOwnSeat(UserSeat& seat, bool isRestored) {
    setOwnSeatId(seat.seatId());
    OwnStake::instance().take(seat.seatData()->seatChips);
    if (isRestored)
        ring->placeInFrontView(seat);
    else
        ring->turnToFrontView(seat);
    // Bringing the own seat to the front moves the acting seat as well, so the light is aimed at
    // it again, over 750 ms.
    if (const auto& acting = countdown.seat())
        AnimationManager::showTableLight(acting->seatId(), SeatManager::TURN_SEAT_DURATION);
}

void SeatLayer::setOwnSeatId(int seatId) {
    // Leaving a seat, with `Seats::NONE`, also ends the hold on the player's stake; taking one is
    // followed by `OwnStake::take` in `takeOwnSeat`.
    if (!Seats::isSeat(seatId))
        OwnStake::instance().release();
    _own.seatId = seatId;
    model().setData(ModelKeys::USER_SELF_SEAT_ID, seatId);
}

void SeatLayer::showWaitingTip() const {
    if (!_own.inGame)
        SeatManager::showWaitingTip();
}

// Standing up

void SeatLayer::standUp(int seatId) {
    const auto seat = ring->seat(seatId);
    if (!seat)
        return;
    // The countdown is stopped explicitly, as the seat's own `cleanUp` leaves its timer running.
    if (countdown.seat() == seat)
        countdown.stop();
    seat->cleanUp();
    occupancy.remove(seat);

    if (seatId == _own.seatId) {
        standUpSelf();
    } else {
        DealCardManager::hideDealCard(seat->positionId());
        occupancy.onOtherStoodUp();
    }
}

void SeatLayer::standUpSelf() {
    ownSeatMoving.emit();
    endOwnHand();
    setOwnSeatId(Seats::NONE);
    ring->hideArrow();

    // The pending search and the remembered seat go first; then every free seat becomes a plain
    // sit-down button again, except at match tables, where a seat can't be picked.
    occupancy.forgetInviteSeat();
    if (!LoginSuccData::isMatch(SeatManager::roomType()))
        occupancy.showAllSitDownButton();
    context().dispatchEventWith(UIEventNames::ROOM_CLEAR_CALCULATOR);
}

// Resetting

void SeatLayer::endOwnHand() {
    _own.inRound = _own.inGame = false;
    _waitingTip.cancel();
    countdown.cancelShake();
    handType.hide();
}

void SeatLayer::refresh() {
    endOwnHand();
    for (const auto& seat : ring->seats()) {
        seat->refresh();
        // The street's bets are cleared here, at the end of the hand, and not when a player
        // leaves, which is why `copyNewcomer` can still find one.
        seat->seatData()->betInChips = 0;
        seat->setCompulsoryShowHandCard(false);
    }
    // The own cards go back to where the player holds them. `UserSeat::refresh` leaves their place
    // alone for the own seat.
    if (const auto own = ring->seat(_own.seatId))
        own->holdHandCard();
}

// Goes further than `refresh`: the seats are emptied, and the player's seat, buy-in and stake are
// given up too.
void SeatLayer::cleanUp() {
    _waitingTip.cancel();
    countdown.stop();
    handType.hide();
    ring->cleanUp();
    occupancy.cleanUp();
    _own.seatId = Seats::NONE;
    _own.buyInChips = 0;
    OwnStake::instance().release();
}

// Taps and notices

void SeatLayer::userSeatTouchHandler(const UserSeat& seat) {
    // The invitation is tested first because such a seat is also empty; the later branches would
    // ignore the tap of a seated player.
    if (seat.isSitdownIconTexture())
        inviteFriends();
    else if (!seat.isEmpty())
        showPlayerCard(seat);
    else if (!_own.isTaken())
        buyIn.chooseAmountFor(seat.seatId());
}

void SeatLayer::newerTipHandler(const NewerTipId& tip) const {
    // The tip points at another player's seat, so without one it isn't registered.
    const auto other = ring->seat(occupancy.getNotEmptySeatId());
    if (!other || tip.screenName != TIP_SCREEN || tip.id != PLAYER_CARD_TIP)
        return;
    const QRectF bounds = RingGeometry::instance().seatBounds(other->positionId());
    NewerTipManager::instance().registerNewerTip(TIP_SCREEN, PLAYER_CARD_TIP, NewerTipDirection::VERTICAL,
                                                 nullptr, bounds);
}

void SeatLayer::selfUseGift(int giftId) const {
    if (const auto own = ring->seat(_own.seatId))
        own->addGift(giftId);
}

} // namespace cardora
