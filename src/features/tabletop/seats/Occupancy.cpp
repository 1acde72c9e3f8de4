/*
 * Tracks the occupied seats in a list shared with the model, and decides which free seats are
 * visible as sit-down buttons or as an invitation. `layOut` has to come first, since it supplies
 * the seat ids that the searches run over and the seats whose buttons are shown or hidden. Later
 * arrivals and departures move the invitation, at once or after a delay.
 */
#include "features/tabletop/seats/Occupancy.h"

#include "domain/ModelKeys.h"
#include "domain/TutoriaUIStatusData.h"
#include "domain/room/LoginSuccData.h"
#include "domain/social/FriendList.h"
#include "features/tabletop/seats/BasicRoomData.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "features/tabletop/seats/ring/SeatRing.h"
#include "framework/model/Model.h"
#include "framework/task/LoginTime.h"

#include <algorithm>

namespace cardora {

namespace {

constexpr auto INVITE_SEARCH_DELAY = 1s;

int firstOf(std::span<const int> seatIds, const auto& matches) {
    const auto found = std::ranges::find_if(seatIds, matches);
    return found == seatIds.end() ? Seats::NONE : *found;
}

bool mayHaveFriends() {
    return !FriendList::isKnownEmpty();
}

// An invitation needs the player seated at a table that is no match, outside the tutorial, and a
// friend list not known to be empty. A list still unknown passes.
bool mayInvite() {
    return SeatManager::selfInSeat() && !LoginSuccData::isMatch(SeatManager::roomType()) &&
           !isTutoriaRunning() && mayHaveFriends();
}

} // namespace

void Occupancy::layOut(int tableSize) {
    _seatList = BasicRoomData::seatList(tableSize);
    _sitDownSeatV = make<RecordList<UserSeat>>();
    // The model holds this same list, so `add`, `remove` and `cleanUp` change it in place and the
    // model's readers see the result.
    model().setData(ModelKeys::ROOM_SIT_DOWN_USERS, _sitDownSeatV);

    _currentUserSeatV.clear();
    if (!isTutoriaRunning() || model().getData(ModelKeys::USER_IN_TUTOTIA)->isShowUserSeat)
        showUserSeat();
}

void Occupancy::showUserSeat() {
    for (const int seatId : _seatList) {
        const auto seat = _ring.seat(seatId);
        if (seat->isEmpty())
            seat->setVisible(true);
        // Occupied seats go in too, because one may fall free later; the button methods test
        // `isEmpty` when they run.
        _currentUserSeatV.push_back(seat);
    }
}

void Occupancy::add(const Ref<UserSeat>& seat) {
    if (std::ranges::find(*_sitDownSeatV, seat) == _sitDownSeatV->end())
        _sitDownSeatV->push_back(seat);
}

void Occupancy::remove(const Ref<UserSeat>& seat) {
    std::erase(*_sitDownSeatV, seat);
}

void Occupancy::cleanUp() {
    _seatList = {};
    _sitDownSeatV->clear();
    _currentUserSeatV.clear();
    forgetInviteSeat();
}

int Occupancy::getEmptySeatId() const {
    return firstOf(_seatList, [this](int seatId) { return _ring.seat(seatId)->isEmpty(); });
}

int Occupancy::getNotEmptySeatId() const {
    return firstOf(_seatList, [this](int seatId) {
        return !_ring.seat(seatId)->isEmpty() && seatId != SeatManager::selfSeatId();
    });
}

void Occupancy::hideAllSitDownButton() {
    for (const auto& seat : _currentUserSeatV) {
        // A free seat that carries the invitation stays visible.
        if (seat->isEmpty() && !seat->isSitdownIconTexture())
            seat->setVisible(false);
    }
}

void Occupancy::showAllSitDownButton() {
    for (const auto& seat : _currentUserSeatV) {
        if (seat->isEmpty()) {
            seat->setVisible(true);
            seat->changeSitdownIconTexture();
        }
    }
}

void Occupancy::findEmptySeat() {
    if (!mayInvite())
        return;
    const auto seat = _ring.seat(getEmptySeatId());
    _isHasEmptySeat = seat != nullptr;
    if (!seat)
        return;

    // The earlier offer is withdrawn before the new one is marked, so that one seat at most shows
    // the invitation.
    hideInviteSeat();
    seat->setVisible(true);
    seat->showInviteFriendsIcon();
    _inviteFriendSeatID = seat->seatId();
}

void Occupancy::hideInviteSeat() {
    for (const auto& seat : _ring.seats()) {
        if (seat->isSitdownIconTexture()) {
            seat->setVisible(false);
            seat->changeSitdownIconTexture();
        }
    }
}

void Occupancy::forgetInviteSeat() {
    _inviteFriendSeatID = Seats::NONE;
    _inviteSearch.cancel();
}

void Occupancy::onOtherSatDown(int seatId) {
    // With the offer at seat 3, an arrival at seat 5 changes nothing; an arrival at seat 3, or at
    // any seat while there is no offer, starts a search.
    if (_inviteFriendSeatID != seatId && _inviteFriendSeatID != Seats::NONE)
        return;
    _inviteSearch.cancel();
    findEmptySeat();
}

void Occupancy::onOtherStoodUp() {
    if (!_isHasEmptySeat && SeatManager::selfInSeat() &&
        SeatManager::roomType() == LoginSuccData::ROOM_TYPE_NORMAL) {
        // Cancelling first makes several departures within a second lead to a single search, one
        // second after the last.
        _inviteSearch.cancel();
        _inviteSearch = setTimeout(INVITE_SEARCH_DELAY, {this, &Occupancy::findEmptySeat});
    }
}

} // namespace cardora
