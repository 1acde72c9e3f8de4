/*
 * Carries a hand from its start through turns, results and streets, keeping CurrentHand, the seats
 * and the bar in step with the server's messages. gameStart fills the seats and gives their ids to
 * the deal, which operationResult sets off when the small blind is posted. operationResult also
 * moves the chips and tells BarCues what was added, and operationTurnTo has BarCues choose what
 * the bar offers. beginStreet closes the last street's betting before Board shows new cards. Each
 * seat's betInChips covers the current street alone, and the sums here depend on that.
 */
#include "features/table/flow/HandFlow.h"

#include "domain/TutoriaUIStatusData.h"
#include "domain/UIEventNames.h"
#include "domain/room/GameStartData.h"
#include "domain/room/OperationTurnToData.h"
#include "domain/room/TablePublicCard.h"
#include "features/actionbar/OperationManager.h"
#include "features/table/GameRoomScreen.h"
#include "features/table/flow/BarCues.h"
#include "features/table/flow/HandState.h"
#include "features/table/flow/HoleCardDeal.h"
#include "features/tabletop/animation/AnimationManager.h"
#include "features/tabletop/board/DealCardManager.h"
#include "features/tabletop/board/PublicCardManager.h"
#include "features/tabletop/cards/HandCard.h"
#include "features/tabletop/chips/ChipManager.h"
#include "features/tabletop/seats/SeatManager.h"
#include "features/tabletop/seats/UserSeat.h"
#include "framework/FrameworkContext.h"
#include "util/sound/SoundManager.h"

#include <algorithm>

namespace cardora {

namespace {

using Action = OperationResultData;

bool isOwn(const UserSeat& seat) {
    return seat.seatId() == SeatManager::selfSeatId();
}

qint64 highestStreetBet() {
    qint64 highest = 0;
    for (const auto& seat : SeatManager::userSeatV())
        highest = std::max(highest, seat->seatData()->betInChips);
    return highest;
}

// The bar has already played the player's own fold and check.
void playSoundOf(Action::Type action, bool isOwnAction) {
    if (action == Action::SEAT_CALL)
        SoundManager::playSound(Sounds::Call);
    else if (action == Action::SEAT_RAISE || action == Action::SEAT_ALLIN)
        SoundManager::playSound(Sounds::Raise);
    else if (action == Action::SEAT_FOLD && !isOwnAction)
        SoundManager::playSound(Sounds::Fold);
    else if (action == Action::SEAT_CHECK && !isOwnAction)
        SoundManager::playSound(Sounds::Check);
}

void dealIn(UserSeat& seat, qint64 seatChips) {
    seat.showName();
    seat.setInGame(true);
    seat.setStanded(false);
    seat.setSeatChips(seatChips);
    seat.cancelFadeSeat();
}

void foldSelf() {
    // Once this is false, operationTurnTo no longer cues the bar, so later turns leave alone what
    // onOwnFold shows.
    SeatManager::setSelfInGame(false);
    SeatManager::hideCardType();
    PublicCardManager::removeCardOverlay();
    context().dispatchEventWith(UIEventNames::ROOM_CLEAR_CALCULATOR);
    BarCues::onOwnFold();
}

void fold(UserSeat& seat) {
    seat.fadeSeat();
    seat.setInGame(false);
    if (isOwn(seat))
        foldSelf();
    else
        DealCardManager::foldCard(seat.positionId());
}

/// Brings the seat's bet in this street to `streetBet`, and gives what that has added to it.
qint64 placeBet(UserSeat& seat, qint64 streetBet) {
    TableUserData& player = *seat.seatData();
    // streetBet is the street's total, not an increment: going from 100 to 300 takes 200 from the
    // seat. A figure no higher than the old one moves no chips but still replaces the record.
    const qint64 added = std::max<qint64>(0, streetBet - player.betInChips);
    player.betInChips = streetBet;
    if (added > 0) {
        seat.setSeatChips(player.seatChips - added);
        ChipManager::popChip(added, streetBet, seat);
    }
    if (streetBet != 0)
        ChipManager::modifyBet(seat.positionId(), streetBet);
    return added;
}

} // namespace

void HandFlow::gameStart(const GameStartData& start) {
    // The flag spares one clearing only, as it is reset below. Clearing must come before the seats
    // are filled.
    if (!_hand.gameRefresh)
        _screen.refreshGameRoom();
    _hand.gameRefresh = false;
    _hand.currentRoundCount = start.roundCount;
    SeatManager::setDealerPosition(start.dealerSeatId);

    std::vector<int> seatIds;
    for (const GameStartData::Seat& entry : start.seatArray) {
        const auto seat = SeatManager::getUserSeat(entry.seatId);
        if (!seat)
            continue;
        seatIds.push_back(entry.seatId);
        dealIn(*seat, entry.seatChips);
        if (isOwn(*seat))
            dealSelfIn(*seat, start);
    }
    _deal.setSeats(std::move(seatIds));
}

void HandFlow::dealSelfIn(UserSeat& seat, const GameStartData& start) {
    SeatManager::setSelfInRound(true);
    SeatManager::setSelfInGame(true);
    // Must be set before askForOdds, which reads the cards from _hand.
    _hand.handCardArr = {start.handCard1, start.handCard2};
    Board::askForOdds(_hand);
    seat.handCard()->setHandCard(start.handCard1, start.handCard2);
    _hand.userPlayGameCounts = isTutoriaRunning() ? 0 : _hand.userPlayGameCounts + 1;
}

void HandFlow::operationTurnTo(const OperationTurnToData& turn) {
    const auto seat = SeatManager::getUserSeat(turn.seatId);
    if (!seat)
        return;
    SeatManager::startSeatTimer(turn.seatId);
    AnimationManager::showTableLight(turn.seatId);
    seat->showName();
    if (SeatManager::selfInGame())
        BarCues::onTurn(turn, _hand);
}

void HandFlow::operationResult(const OperationResultData& result) {
    const auto seat = SeatManager::getUserSeat(result.seatId);
    if (!seat || result.betInChips < 0)
        return;
    SeatManager::stopSeatTimer();
    playSoundOf(result.operationType, isOwn(*seat));
    // Comes before placeBet, since an all-in is measured against the bets as they stood;
    // afterwards it would find its own bet among them and never count as higher.
    noteAction(*seat, result);

    const qint64 added = placeBet(*seat, result.betInChips);
    if (isOwn(*seat)) {
        _hand.userPlayGameMoneyChange -= added;
        // Looks at the chips left after placeBet, so a call or blind that empties the stack counts
        // as all-in too, and later results cannot clear the mark.
        _hand.selfAllIn |= added > 0 && seat->seatData()->seatChips == 0;
    }
    BarCues::onResult(result, added);
    // Relies on the order of the action types; those outside this range are not shown on the seat.
    if (result.operationType >= Action::SEAT_WAIT && result.operationType <= Action::SEAT_RAISE)
        seat->showStatu(result.operationType);
}

void HandFlow::noteAction(UserSeat& seat, const OperationResultData& result) {
    switch (result.operationType) {
    case Action::SEAT_FOLD: fold(seat); break;
    case Action::SEAT_ALLIN:
        _hand.selfAllIn |= isOwn(seat);
        // A short all-in is no raise: against a highest bet of 400, going in for 250 or 400 keeps
        // the last raiser, while 500 replaces him.
        if (result.betInChips > highestStreetBet())
            _hand.lastRaiseSeatId = seat.seatId();
        break;
    case Action::SEAT_RAISE: _hand.lastRaiseSeatId = seat.seatId(); break;
    case Action::SEAT_SMALLBLIND:
        _deal.setSmallBlindUserSeatId(seat.seatId());
        _deal.dealHandCard();
        break;
    case Action::SEAT_BIGBLIND: AnimationManager::showTableLight(seat.seatId(), 0s); break;
    default: break;
    }
}

// The board's record keeps cards of earlier hands, so each street takes only its own from it.

void HandFlow::flopCard(const TablePublicCard& board) {
    beginStreet(Board::FLOP, {board.card1, board.card2, board.card3});
}

void HandFlow::turnCard(const TablePublicCard& board) {
    beginStreet(Board::TURN, {board.card4});
}

void HandFlow::riverCard(const TablePublicCard& board) {
    beginStreet(Board::RIVER, {board.card5});
}

void HandFlow::beginStreet(Board::Street street, std::initializer_list<Card> cards) {
    if (const auto own = SeatManager::getSelfSeat(); own && SeatManager::selfInGame()) {
        OperationManager::refresh();
        // The player's own bet must be added before the loop below wipes it.
        _hand.totalBetChips += own->seatData()->betInChips;
    }
    for (const auto& seat : SeatManager::userSeatV())
        seat->seatData()->betInChips = 0;
    _hand.lastRaiseSeatId = Seats::NONE;

    const int firstCard = Board::firstCardOf(street);
    // The copy is unchecked, so the number of cards must fit the street: three from index 0, or
    // one at index 3 or 4.
    std::ranges::copy(cards, _hand.publicCardArr.begin() + firstCard);
    _screen.invalidate(Invalid::Data);
    // While allAllIn is set, cards are stored but not shown, and only the first withheld index is
    // kept: if the turn is withheld first it is 3, and the river leaves it so.
    if (!_hand.allAllIn)
        Board::reveal(_hand, street);
    else if (!_hand.firstWithheldCard)
        _hand.firstWithheldCard = firstCard;
}

// Adds the current street's bets to the pool: a pool of 1000 with bets of 200 and 300 gives 1500.
qint64 HandFlow::getTotalChipsInTable() const {
    qint64 total = _hand.totalPrizePoolChips;
    for (const auto& seat : SeatManager::userSeatV())
        total += seat->seatData()->betInChips;
    return total;
}

} // namespace cardora
